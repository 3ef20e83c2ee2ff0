#include "toolkit/qt/event_loop.h"

#include <QCoreApplication>

#include "toolkit/program.h"

namespace tk {

void QtEventLoop::startTimer(Control& timer, int intervalMs) {
    QTimer*& qt = timers_[&timer];
    if (!qt) {
        qt = new QTimer(&context_);
        QObject::connect(qt, &QTimer::timeout, &context_, [this, &timer] { program_->fireTimer(timer); });
    }
    qt->start(intervalMs);
}

// A timer often stops itself from its own tick, so its QTimer is deleted once that is over.
void QtEventLoop::stopTimer(Control& timer) {
    auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

void QtEventLoop::post(std::function<void()> event) {
    QMetaObject::invokeMethod(&context_, std::move(event), Qt::QueuedConnection);
}

void QtEventLoop::runPending() { QCoreApplication::processEvents(); }

bool QtEventLoop::running(const Control& timer) const {
    auto it = timers_.find(&timer);
    return it != timers_.end() && it->second->isActive();
}

}  // namespace tk
