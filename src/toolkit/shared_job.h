#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>

namespace tk {

// Work queued on a worker whose result may be needed before the worker comes to it: whoever
// runs it first does the work, on its own thread, and the others wait for its end. So a paint
// never waits for a queue, and no work is done twice. Work that throws is not done, as with
// std::call_once: the exception reaches the caller that ran it, and a caller waiting meanwhile,
// or the next one, runs the work again.
class SharedJob {
public:
    explicit SharedJob(std::function<void()> work) : work_(std::move(work)) {}
    SharedJob(const SharedJob&) = delete;
    SharedJob& operator=(const SharedJob&) = delete;

    // Returns once the work is done, by this call or by another.
    void run() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return state_ != State::Running; });
        if (state_ == State::Done) return;
        state_ = State::Running;
        lock.unlock();
        try {
            work_();  // no other caller touches it while it runs
        } catch (...) {
            lock.lock();
            state_ = State::Waiting;
            changed_.notify_one();
            throw;
        }
        work_ = nullptr;  // what it holds goes before the waiters are told
        lock.lock();
        state_ = State::Done;
        changed_.notify_all();
    }

    bool done() {
        std::lock_guard lock(mutex_);
        return state_ == State::Done;
    }

private:
    enum class State { Waiting, Running, Done };
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Waiting;
    std::function<void()> work_;
};

}  // namespace tk
