// Pictures handed between the UI thread and the workers.
#include "toolkit/picture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

}  // namespace
}  // namespace tk
