/*
 * Delivers a held timer's ticks late but in order: owed ticks from ended schedules run before the
 * running one.
 */
#include "toolkit/tick_schedule.h"

namespace tk {

void TickSchedule::start(long long now, int intervalMs) {
    running_ = true;
    interval_ = intervalMs;
    due_ = now + intervalMs;
}

void TickSchedule::stopHeld(long long now) {
    // Stopped at 250 after starting at 0 with 100 ms: due is 100, so (250-100)/100+1 = 2 ticks are
    // owed, at 100 and 200.
    if (running_ && due_ <= now) owed_.push_back({due_, interval_, (now - due_) / interval_ + 1});
    running_ = false;
}

std::optional<long long> TickSchedule::firstDue(long long now) const {
    if (!owed_.empty()) return owed_.front().first;
    if (running_ && due_ <= now) return due_;
    return std::nullopt;
}

void TickSchedule::ran() {
    if (owed_.empty()) {
        due_ += interval_;
        return;
    }
    Owed& next = owed_.front();
    next.first += next.interval;
    if (--next.count == 0) owed_.pop_front();
}

void TickSchedule::delivered(long long now) {
    due_ += interval_;
    if (due_ <= now) due_ += ((now - due_) / interval_ + 1) * interval_;
}

}  // namespace tk
