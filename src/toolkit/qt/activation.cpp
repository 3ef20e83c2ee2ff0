/*
 * Remembers the window the program last asked to activate; its own activation settles that
 * request, and another window's activation within the settle time is overruled.
 */
#include "toolkit/qt/activation.h"

namespace tk {

void ActivationTracker::request(QWidget& window) {
    pending_ = &window;
    requestedAt_ = std::chrono::steady_clock::now();
    window.raise();
    window.activateWindow();
}

bool ActivationTracker::activatedByUser(QWidget& window) {
    if (!pending_) return true;
    if (pending_ == &window) {
        pending_ = nullptr;
        return false;
    }
    // Past the 500 ms settle time the request lapses, and this activation counts as the user's.
    if (std::chrono::steady_clock::now() - requestedAt_ >= kSettleTime) {
        pending_ = nullptr;
        return true;
    }
    pending_->raise();
    pending_->activateWindow();
    return false;
}

void ActivationTracker::forget(QWidget& window) {
    if (pending_ == &window) pending_ = nullptr;
}

}  // namespace tk
