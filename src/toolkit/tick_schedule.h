#pragma once
#include <deque>
#include <optional>

namespace tk {

// When a timer's ticks fall, kept while nothing delivers them: the times of a running
// timer's next ticks, and the ticks of schedules that ended (the timer was switched off or
// given another interval) before they could run. Times are the event loop's milliseconds.
class TickSchedule {
public:
    // A fresh interval from `now`; the ticks still owed are kept.
    void start(long long now, int intervalMs);
    // The schedule ends, every tick it had due delivered.
    void stop() { running_ = false; }
    // The schedule ends at `now` while nothing delivers its ticks: those due by then stay owed.
    void stopHeld(long long now);
    bool running() const { return running_; }

    // The earliest tick due by `now` that has not run, owed ticks first; none when every
    // tick due by then has run.
    std::optional<long long> firstDue(long long now) const;
    // That tick has run.
    void ran();
    // The loop delivered the running schedule's tick at `now`; ticks it let pass, as a busy
    // loop does, are not delivered later.
    void delivered(long long now);
    // The running schedule's next tick.
    long long nextDue() const { return due_; }

private:
    // Ticks `count` of a schedule that ended, the first at `first`.
    struct Owed {
        long long first;
        int interval;
        long long count;
    };
    std::deque<Owed> owed_;
    bool running_ = false;
    long long due_ = 0;
    int interval_ = 0;
};

}  // namespace tk
