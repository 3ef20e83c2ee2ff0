#include "toolkit/thread_worker.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace tk {
namespace {

// Work runs off the thread that hands it over, as a batch thread: one the scheduler never
// lets take the CPU from the handing thread when the work wakes it.
TEST(ThreadWorker, RunsWorkOffTheHandingThreadWithoutTakingItsCpu) {
    ThreadWorker worker(2);
    std::promise<std::thread::id> ranOn;
    std::promise<int> policy;
    worker.start([&] {
        ranOn.set_value(std::this_thread::get_id());
        policy.set_value(sched_getscheduler(0));
    });
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
    EXPECT_EQ(policy.get_future().get(), SCHED_BATCH);
}

// Nothing on a worker's thread could catch it: it must not end the program.
TEST(ThreadWorker, DropsWorkThatThrowsAndGoesOn) {
    ThreadWorker worker(1);
    worker.start([] { throw std::runtime_error("a decoder gave up"); });
    std::promise<void> next;
    worker.start([&] { next.set_value(); });
    EXPECT_NO_THROW(next.get_future().get());
}

}  // namespace
}  // namespace tk
