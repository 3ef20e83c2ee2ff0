// Pictures handed between the UI thread and the workers.
#include "toolkit/picture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <new>
#include <thread>

#include "toolkit/thread_worker.h"

namespace tk {
namespace {

QImage filled(QSize size) {
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    return pixels;
}

// Two of these fill the budget of decoded pictures; a third makes room by dropping one.
constexpr QSize kHalfTheBudget(1024, 1024);

PictureImage fileOfHalfTheBudget() {
    return PictureImage::deferred(kHalfTheBudget, [](QImage) { return filled(kHalfTheBudget); });
}

// A picture read ahead is taken and drawn by the UI thread, and let go last by the worker that
// read it, while the UI thread drops its pixels to make room. The worker waits on a flag that
// orders nothing, so that the sanitizer sees the two threads as they are.
TEST(PictureThreads, APictureLetGoOnAWorkerWhileTheUiThreadDropsItsPixels) {
    PictureImage drawn = fileOfHalfTheBudget();
    *drawn;
    std::atomic<bool> dropped{false};
    std::thread worker([picture = std::move(drawn), &dropped]() mutable {
        while (!dropped.load(std::memory_order_relaxed)) std::this_thread::yield();
        picture = nullptr;
    });
    const PictureImage next = fileOfHalfTheBudget(), last = fileOfHalfTheBudget();
    *next;
    *last;
    dropped.store(true, std::memory_order_relaxed);
    worker.join();
    EXPECT_EQ(PictureImage::decodedBytes(), 2 * 4u * kHalfTheBudget.width() * kHalfTheBudget.height());
}

// A worker's decode that throws (out of memory) leaves the copy to the paint that needs it.
TEST(PictureThreads, ACopyThatFailedOnAWorkerIsMadeByThePaint) {
    const std::thread::id ui = std::this_thread::get_id();
    std::promise<void> failed;
    PictureImage picture = PictureImage::deferred(QSize(64, 48), [&](QImage) {
        if (std::this_thread::get_id() != ui) {
            failed.set_value();
            throw std::bad_alloc();
        }
        return filled(QSize(64, 48));
    });
    ThreadWorker worker(1);
    picture.prepare(DrawnAs{QSize(32, 24)}, worker);
    failed.get_future().wait();
    const QImage* ready = picture.prepared(QSize(32, 24));
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->size(), QSize(32, 24));
    EXPECT_TRUE(picture.preparedDone(QSize(32, 24)));
}

}  // namespace
}  // namespace tk
