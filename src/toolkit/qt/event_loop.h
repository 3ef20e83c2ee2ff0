#pragma once
#include <QObject>
#include <QTimer>
#include <map>

#include "toolkit/services.h"

namespace tk {

class Program;

// Timers and queued events on Qt's event loop: one QTimer per running toolkit timer.
// Attach the program before it creates its first screen; the loop must outlive the program.
class QtEventLoop : public EventLoop {
public:
    void attach(Program& program) { program_ = &program; }
    void startTimer(Control& timer, int intervalMs, long long firstTickInMs) override;
    void stopTimer(Control& timer) override;
    long long now() const override;
    void post(std::function<void()> event) override;
    void runPending() override;

    bool running(const Control& timer) const;

private:
    Program* program_ = nullptr;
    // Owns the QTimers and the queued events: both die with the loop.
    QObject context_;
    struct Running {
        QTimer* qt = nullptr;
        int intervalMs = 0;
    };
    std::map<const Control*, Running> timers_;
};

}  // namespace tk
