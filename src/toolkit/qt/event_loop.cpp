#include "toolkit/qt/event_loop.h"

#include <QCoreApplication>
#include <chrono>

#include "toolkit/program.h"

namespace tk {

void QtEventLoop::startTimer(Control& timer, int intervalMs, long long firstTickInMs) {
    Running& running = timers_[&timer];
    if (!running.qt) {
        QTimer* qt = running.qt = new QTimer(&context_);
        QObject::connect(qt, &QTimer::timeout, &context_, [this, &timer, qt] {
            // A first tick sooner than an interval is followed by the interval's rhythm.
            auto it = timers_.find(&timer);
            if (it != timers_.end() && it->second.qt == qt && qt->interval() != it->second.intervalMs)
                qt->setInterval(it->second.intervalMs);
            program_->fireTimer(timer);
        });
    }
    running.intervalMs = intervalMs;
    running.qt->start(static_cast<int>(firstTickInMs));
}

// A timer often stops itself from its own tick, so its QTimer is deleted once that is over.
void QtEventLoop::stopTimer(Control& timer) {
    auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    it->second.qt->stop();
    it->second.qt->deleteLater();
    timers_.erase(it);
}

// The clock QTimer keeps.
long long QtEventLoop::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void QtEventLoop::post(std::function<void()> event) {
    QMetaObject::invokeMethod(&context_, std::move(event), Qt::QueuedConnection);
}

void QtEventLoop::runPending() { QCoreApplication::processEvents(); }

bool QtEventLoop::running(const Control& timer) const {
    auto it = timers_.find(&timer);
    return it != timers_.end() && it->second.qt->isActive();
}

}  // namespace tk
