#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editions.h"
#include "event.h"
#include "invariants.h"

namespace fuzz {

// How often the events left the program in the states worth reaching; it shows whether the
// random input gets past the menu.
struct Reach {
    long long events = 0;
    long long onExam = 0;
    long long onPractice = 0;  // of those, a practice sheet
    long long practiceResult = 0;
    long long confirming = 0;
    long long scored = 0;
    long long inReview = 0;
    long long onReviewMenu = 0;
    long long studying = 0;
    long long ends = 0;
    long long messageBoxes = 0;
    std::map<std::string, long long> onView;  // events after which each screen was on view
    std::string summary() const;
    std::string screensOnView() const;
    void add(const Reach& other);
};

struct Outcome {
    std::optional<Violation> violation;
    std::size_t played = 0;  // events played, the breaking one included
    Reach reach;
};

// Plays `count` random events of the seed, handing each to `before` ahead of playing it.
Outcome runSeed(const std::string& folder, const Edition& edition, std::uint64_t seed, int count,
                const std::function<void(const Event&)>& before);

// Plays the given events on the seed's program and stops at the first broken invariant.
Outcome replay(const std::string& folder, const Edition& edition, std::uint64_t seed,
               const std::vector<Event>& events);

}  // namespace fuzz
