#pragma once
#include <QPointer>
#include <QWidget>
#include <chrono>

namespace tk {

// Activations that the program asks for reach the window system and come back later, possibly
// after the program has moved on to another screen. Reporting such a late activation to the
// program would make it switch screens to and fro; only an activation that no recent request
// of the program explains comes from the user.
class ActivationTracker {
public:
    static constexpr std::chrono::milliseconds kSettleTime{500};

    // The program made the window's screen active and asks the window system to follow.
    void request(QWidget& window);
    // The window system activated `window`: true when the user did it. A late activation of
    // another window is overruled by asking again for the one the program wants.
    bool activatedByUser(QWidget& window);
    // A request that cannot arrive any more: its window was hidden or destroyed, or the user has
    // pressed a key or a mouse button since.
    void forget(QWidget& window);
    void userActed() { pending_ = nullptr; }

private:
    QPointer<QWidget> pending_;
    std::chrono::steady_clock::time_point requestedAt_;
};

}  // namespace tk
