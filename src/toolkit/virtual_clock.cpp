/*
 * Simulates an event loop for tests: advance() fires due timers one at a time in due order,
 * running posted events after each, and ScriptedMessages answers boxes from a queue or by style.
 */
#include "toolkit/virtual_clock.h"

#include <algorithm>

#include "toolkit/control.h"

namespace tk {

void VirtualClock::startTimer(Control& timer, int intervalMs, long long firstTickInMs) {
    // Restarting replaces the entry; order_ ranks timers due at the same time by when they were
    // armed.
    timers_[&timer] = Armed{now_ + firstTickInMs, intervalMs, order_++};
}

void VirtualClock::stopTimer(Control& timer) { timers_.erase(&timer); }

void VirtualClock::runPending() {
    while (!queue_.empty()) {
        auto event = std::move(queue_.front());
        queue_.pop_front();
        event();
    }
}

void VirtualClock::advance(long long ms) {
    long long target = now_ + ms;
    runPending();
    for (;;) {
        Control* next = nullptr;
        Armed best{};
        for (auto& [timer, armed] : timers_) {
            if (armed.due > target) continue;
            // Equal due times go to the lowest order; a timer that just fired gets a new order and
            // falls behind others due at that moment.
            if (!next || armed.due < best.due || (armed.due == best.due && armed.order < best.order)) {
                next = timer;
                best = armed;
            }
        }
        if (!next) break;
        now_ = best.due;
        auto& armed = timers_[next];
        // Rearmed before firing, so a handler that stops or restarts the timer has the last word.
        armed.due += armed.interval;
        armed.order = order_++;
        if (program_) program_->fireTimer(*next);
        runPending();
    }
    // A tick that let time pass (a message box) may have gone past the target already.
    now_ = std::max(now_, target);
}

int ScriptedMessages::show(const std::string& text, int style, const std::string& title) {
    shown.push_back({text, style, title});
    if (whileOpen) whileOpen();
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (style & 7) {
        case 1: return 1;  // OK / Cancel
        case 2: return 3;  // Abort / Retry / Ignore
        case 3: case 4: return 6;  // Yes / No (/ Cancel)
        case 5: return 4;  // Retry / Cancel
        default: return 1;
    }
}

}  // namespace tk
