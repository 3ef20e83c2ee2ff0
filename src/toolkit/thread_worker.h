#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "toolkit/services.h"

namespace tk {

// A few threads that take work in the order it came. Work not started when the worker is
// destroyed is dropped; work under way is finished first. Work that throws is dropped too.
class ThreadWorker : public Worker {
public:
    explicit ThreadWorker(int threads = defaultThreads());
    ~ThreadWorker() override;
    void start(std::function<void()> work) override;

    // Leaves a core to the UI thread; beyond three, each thread adds the memory of one more
    // decode under way, and what the allocator keeps of it, for little time gained on a sheet's
    // thirty pictures.
    static int defaultThreads();

private:
    void serve();

    const int threadCount_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;  // started with the first work
    bool stopping_ = false;
};

// Runs the work at once, on the caller's thread: what tests inject for a fixed order.
struct ImmediateWorker : Worker {
    void start(std::function<void()> work) override { work(); }
};

}  // namespace tk
