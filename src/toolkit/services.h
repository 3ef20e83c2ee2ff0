#pragma once
#include <functional>
#include <optional>
#include <string>

#include "toolkit/picture.h"

namespace tk {

class Control;
class Form;

// Delivers timer ticks and queued events: Qt's event loop in the program,
// a virtual clock in tests.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    // (Re)starts a timer: its first tick comes `firstTickInMs` from now, the next ones an
    // interval apart.
    virtual void startTimer(Control& timer, int intervalMs, long long firstTickInMs) = 0;
    virtual void stopTimer(Control& timer) = 0;
    // The time on the clock that the timers keep, in milliseconds.
    virtual long long now() const = 0;
    // Queues an event to run after the current handler has returned.
    virtual void post(std::function<void()> event) = 0;
    // Lets pending events run: queued input, paint and due timers.
    virtual void runPending() = 0;
};

// Runs work off the UI thread: a pool of threads in the program; a test may run it at once.
class Worker {
public:
    virtual ~Worker() = default;
    virtual void start(std::function<void()> work) = 0;
};

// Modal message boxes. `style` holds the classic button and icon flags (0: OK alone);
// the result is the classic button code (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const std::string& text, int style, const std::string& title) = 0;
};

// What the screens ask of the machine.
class Machine {
public:
    virtual ~Machine() = default;
    virtual int screenWidth() = 0;      // pixels of the primary screen; 0 when unknown
    virtual double random() = 0;        // in [0, 1)
    virtual void reseed() = 0;          // from the clock
    virtual int secondsOfDay() = 0;     // time of day, 0 .. 86399
};

// What the front end needs to hear about the model.
class Display {
public:
    virtual ~Display() = default;
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formClosed(Form&) {}
    virtual void formActivated(Form&) {}
    // What a screen on view shows changed: one of its controls, or the screen itself.
    virtual void controlChanged(Control&) {}
    virtual void formChanged(Form&) {}
    // A handler has run: the time to bring the windows up to date.
    virtual void changed() {}
    // How the control draws a picture; none when nothing draws it.
    virtual std::optional<DrawnAs> drawnAs(const Control&) { return std::nullopt; }
    virtual void programEnded() {}
};

}  // namespace tk
