#include "toolkit/shared_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <new>
#include <thread>

namespace tk {
namespace {

// Whether `call` returns, on a thread of its own, within a minute: a call stuck for ever does
// not. Such a call is left behind, so it must hold what it uses.
bool returns(std::function<void()> call) {
    auto returned = std::make_shared<std::promise<void>>();
    std::future<void> done = returned->get_future();
    std::thread caller([call = std::move(call), returned] {
        call();
        returned->set_value();
    });
    if (done.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        caller.detach();
        return false;
    }
    caller.join();
    return true;
}

// A copy that failed to be made, as an allocation may, is made by whoever needs it next,
// rather than stay "being made" and hold every later paint for good.
TEST(SharedJob, WorkThatThrowsReachesItsCallerAndIsDoneByTheNext) {
    auto attempts = std::make_shared<std::atomic<int>>(0);
    auto job = std::make_shared<SharedJob>([attempts] {
        if (++*attempts == 1) throw std::bad_alloc();
    });
    EXPECT_THROW(job->run(), std::bad_alloc);
    EXPECT_FALSE(job->done());
    ASSERT_TRUE(returns([job] { job->run(); })) << "the job stayed under way";
    EXPECT_TRUE(job->done());
    job->run();
    EXPECT_EQ(*attempts, 2);
}

// A paint that waits for a worker's copy takes the work over when the worker's attempt throws.
TEST(SharedJob, ACallerWaitingWhileTheWorkThrowsDoesItItself) {
    auto attempts = std::make_shared<std::atomic<int>>(0);
    auto started = std::make_shared<std::promise<void>>();
    auto release = std::make_shared<std::promise<void>>();
    auto job = std::make_shared<SharedJob>([=, go = release->get_future().share()] {
        if (++*attempts > 1) return;
        started->set_value();
        go.wait();
        throw std::runtime_error("the decoder gave up");
    });
    std::thread first([job] { EXPECT_THROW(job->run(), std::runtime_error); });
    started->get_future().wait();
    std::thread releaser([release] {
        // Most often the second caller waits by then; either way it has to do the work.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release->set_value();
    });
    const bool returned = returns([job] { job->run(); });
    releaser.join();
    first.join();
    ASSERT_TRUE(returned) << "the waiting caller waited for good";
    EXPECT_TRUE(job->done());
    EXPECT_EQ(*attempts, 2);
}

}  // namespace
}  // namespace tk
