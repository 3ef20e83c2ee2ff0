#pragma once
#include <functional>
#include <vector>

#include "event.h"

namespace fuzz {

// Delta debugging: removes chunks of events, halving the chunk size when none can go, as long
// as what is left still fails. Stops after `tries` replays with the shortest list found.
std::vector<Event> shrink(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& fails,
                          int tries);

}  // namespace fuzz
