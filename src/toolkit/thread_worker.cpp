#include "toolkit/thread_worker.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace tk {

ThreadWorker::ThreadWorker(int threads) : threadCount_(std::max(1, threads)) {}

ThreadWorker::~ThreadWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int ThreadWorker::defaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

void ThreadWorker::start(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        if (threads_.empty())
            for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { serve(); });
    }
    wake_.notify_one();
}

// Work handed over wakes a thread that would otherwise take the CPU from the UI thread that
// handed it, mid-handler, for as long as a decode runs; a batch thread waits for its turn.
void ThreadWorker::serve() {
    sched_param normal{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // No one waits here to hear of a failure: work that throws is dropped, as work never
        // started is, and whoever needs its result does it (see SharedJob).
        try {
            work();
        } catch (...) {
        }
    }
}

}  // namespace tk
