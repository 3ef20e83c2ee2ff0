#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/services.h"

namespace tk {

// Time that moves only when a test says so: advance(ms) fires every due tick in time order.
class VirtualClock : public EventLoop {
public:
    void attach(Program& program) { program_ = &program; }
    void startTimer(Control& timer, int intervalMs, long long firstTickInMs) override;
    void stopTimer(Control& timer) override;
    long long now() const override { return now_; }
    void post(std::function<void()> event) override { queue_.push_back(std::move(event)); }
    void runPending() override;
    void advance(long long ms);
    bool running(const Control& timer) const { return timers_.count(const_cast<Control*>(&timer)) != 0; }

private:
    struct Armed {
        long long due;
        int interval;
        long long order;
    };
    Program* program_ = nullptr;
    std::map<Control*, Armed> timers_;
    std::deque<std::function<void()>> queue_;
    long long now_ = 0;
    long long order_ = 0;
};

// Message boxes answered at once: from a script when one is given, otherwise with the
// first button of the style. Every box shown is recorded.
class ScriptedMessages : public MessageBoxes {
public:
    struct Shown {
        std::string text;
        int style;
        std::string title;
    };
    int show(const std::string& text, int style, const std::string& title) override;
    std::vector<Shown> shown;
    std::deque<int> answers;
    std::function<void()> whileOpen;  // runs inside the box, as timers might
};

class FixedMachine : public Machine {
public:
    int width = 1024;
    std::function<double()> rnd = [] { return 0.5; };
    int seconds = 12 * 3600;
    int reseeds = 0;
    int screenWidth() override { return width; }
    double random() override { return rnd(); }
    void reseed() override { ++reseeds; }
    int secondsOfDay() override { return seconds; }
};

}  // namespace tk
