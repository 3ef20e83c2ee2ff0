#pragma once
#include <cstdint>
#include <random>

#include "event.h"
#include "session.h"

namespace fuzz {

// Makes random input from what the session has on view: keys a candidate may press, the
// mouse on controls and anywhere on the screens, and time from a few ms to 25 minutes.
class EventSource {
public:
    explicit EventSource(std::uint64_t seed);
    Event next(const Session& session);

private:
    Event fresh(const Session& session);
    Event key();
    Event mouse(const Session& session);
    Event press(const tk::Form& form);
    Event release(const Session& session);
    Event advance();
    int below(int n);
    bool chance(double p);

    std::mt19937_64 random_;
};

}  // namespace fuzz
