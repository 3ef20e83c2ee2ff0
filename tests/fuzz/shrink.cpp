/*
 * Cuts a failing list of events down by removing chunks and keeping each cut that still fails.
 * Chunks start at half the list and halve after a pass that removes nothing. `fails` is called
 * once per try, and tries are shared across all passes.
 */
#include "shrink.h"

#include <algorithm>

namespace fuzz {

std::vector<Event> shrink(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& fails,
                          int tries) {
    std::size_t chunk = std::max<std::size_t>(1, events.size() / 2);
    while (tries > 0 && events.size() > 1) {
        bool removed = false;
        for (std::size_t start = 0; start < events.size() && tries > 0;) {
            std::vector<Event> candidate(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             events.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())),
                             events.end());
            --tries;
            // On success `start` stays put, since the next chunk has slid into its place.
            if (fails(candidate)) {
                events = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (!removed && chunk == 1) break;
        // From 10 events with chunk 5, removing the first half leaves 5 and gives chunk min(5, 2)
        // = 2; with no removal, the chunk becomes 2.
        chunk = removed ? std::min(chunk, std::max<std::size_t>(1, events.size() / 2)) : chunk / 2;
    }
    return events;
}

}  // namespace fuzz
