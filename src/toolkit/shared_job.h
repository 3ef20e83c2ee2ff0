#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>

namespace tk {

// Work queued on a worker whose result may be needed before the worker comes to it: whoever
// runs it first does the work, on its own thread, and the others wait for its end. So a paint
// never waits for a queue, and no work is done twice.
class SharedJob {
public:
    explicit SharedJob(std::function<void()> work) : work_(std::move(work)) {}
    SharedJob(const SharedJob&) = delete;
    SharedJob& operator=(const SharedJob&) = delete;

    // Returns once the work is done, by this call or by another.
    void run() {
        std::unique_lock lock(mutex_);
        if (state_ == State::Waiting) {
            state_ = State::Running;
            std::function<void()> work = std::move(work_);
            lock.unlock();
            work();
            work = nullptr;  // what it holds goes before the waiters are told
            lock.lock();
            state_ = State::Done;
            done_.notify_all();
            return;
        }
        done_.wait(lock, [&] { return state_ == State::Done; });
    }

    bool done() {
        std::lock_guard lock(mutex_);
        return state_ == State::Done;
    }

private:
    enum class State { Waiting, Running, Done };
    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Waiting;
    std::function<void()> work_;
};

}  // namespace tk
