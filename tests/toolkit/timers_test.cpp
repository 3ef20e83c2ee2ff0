/*
 * Drives tk::Program timers on the test clock of tk::TestProgram, where advance moves time forward
 * and fires ticks as they fall due. The fixture tests pin down when a timer starts, restarts and
 * stops as screens are created, hidden, disabled and closed, and check that a message box lets
 * time pass. The Marquee tests run one script of steps twice, with the timer marked as changing
 * only its screen and without. Both runs must give identical views whenever the screen is on view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fixture_forms.h"
#include "toolkit/text.h"

using namespace fixture;

TEST_F(ToolkitTest, TimersTickFromCreationOnHiddenAndDisabledScreens) {
    Panel& p = app.form<Panel>();
    t.advance(99);
    EXPECT_EQ(p.ticks, 0);
    // Panel's timer ticks every 100 ms from its creation at 0: nothing at 99, the first at 100,
    // then ten more from 200 to 1100 while the screen is shown but disabled, giving 11.
    t.advance(1);
    EXPECT_EQ(p.ticks, 1) << "hidden from creation";
    p.Show();
    p.Enabled = false;
    t.advance(1000);
    EXPECT_EQ(p.ticks, 11);
}

TEST_F(ToolkitTest, EnablingATimerStartsAFreshInterval) {
    Other& o = app.form<Other>();
    t.advance(1000);
    EXPECT_EQ(o.ticks, 0);
    o.ctl("clock").setEnabled(true);
    // Other's clock starts off; switched on at 1000, its first tick falls 250 ms later, at 1250,
    // not on a rhythm counted from creation.
    t.advance(249);
    EXPECT_EQ(o.ticks, 0);
    t.advance(1);
    EXPECT_EQ(o.ticks, 1);
    o.ctl("clock").setEnabled(true);  // already on: keeps its rhythm
    t.advance(250);
    EXPECT_EQ(o.ticks, 2);
    o.ctl("clock").setEnabled(false);
    t.advance(1000);
    EXPECT_EQ(o.ticks, 2);
}

TEST_F(ToolkitTest, TimersOfAClosedScreenStop) {
    Panel& p = app.form<Panel>();
    t.advance(100);
    app.dispatch([&] { app.close<Panel>(); });
    t.advance(1000);
    // The closed screen's timer ticked once at 100 and then stopped; the new Panel created at 1100
    // starts its own interval and first ticks at 1200.
    Panel& fresh = app.form<Panel>();
    EXPECT_EQ(fresh.ticks, 0);
    t.advance(100);
    EXPECT_EQ(fresh.ticks, 1);
    (void)p;
}

TEST_F(ToolkitTest, TicksComeInTimeOrderAcrossTimers) {
    Panel& p = app.form<Panel>();
    Other& o = app.form<Other>();
    o.ctl("clock").setEnabled(true);
    std::vector<std::string> order;
    p.ctl("ticker").TimerTick = [&] { order.push_back("p" + std::to_string(t.clock.now())); };
    o.ctl("clock").TimerTick = [&] { order.push_back("o" + std::to_string(t.clock.now())); };
    // Panel's ticks at 100, 200 and 300 interleave with Other's at 250, so handlers run in clock
    // order rather than timer by timer.
    t.advance(300);
    EXPECT_EQ(order, (std::vector<std::string>{"p100", "p200", "o250", "p300"}));
}

TEST_F(ToolkitTest, MessageBoxesLetTimersRunAndReturnTheButton) {
    Panel& p = app.form<Panel>();
    p.Show();
    // While the box is open the hook advances 500 ms, five of Panel's 100 ms ticks, and the queued
    // answer is what MsgBox returns.
    t.messages.whileOpen = [&] { t.advance(500); };
    t.messages.answers = {7};
    int answer = 0;
    app.dispatch([&] { answer = app.MsgBox("Thoát ?", 4, "THONG BAO"); });
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(p.ticks, 5);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].title, "THONG BAO");
}

namespace {

// A screen whose timer turns its line by a letter a tick and counts its ticks, each on the
// screen itself; the same screen with the timer marked as changing only its screen.
constexpr int kTurnMs = 150;

template <bool kMarked>
const Design kMarqueeDesign[] = {
    {.name = "line", .kind = Kind::Label, .pos = {0, 0, 3000, 300}, .caption = "abcdefg"},
    {.name = "count", .kind = Kind::Label, .pos = {0, 300, 3000, 300}, .caption = "0"},
    {.name = "turn", .kind = Kind::Timer, .interval = kTurnMs, .changesOnlyItsScreen = kMarked},
};

class Marquee : public tk::Form {
public:
    static constexpr const char* kName = "Marquee";
    Marquee(tk::Program& p, std::span<const Design> design, int offAfter)
        : Form(p, kName, {.caption = "Marquee"}, design) {
        // The tick count lives in the count label, so a marked and an unmarked run can be compared
        // from what the screen shows; reaching offAfter switches the timer off from inside its own
        // tick.
        ctl("turn").TimerTick = [this, offAfter] {
            ctl("line").Caption = tk::utf8RotateLeft(ctl("line").Caption);
            const int ticks = std::stoi(ctl("count").Caption) + 1;
            ctl("count").Caption = std::to_string(ticks);
            if (ticks == offAfter) ctl("turn").setEnabled(false);
        };
    }
};

enum class Action { Show, Hide, SwitchOff, SwitchOn, SetInterval, Close, End };
struct Step {
    long long at;
    Action action;
    int interval = 0;
};
struct HiddenCase {
    const char* what;
    std::vector<Step> steps;  // the screen is created at 0, hidden
    int offAfter = 0;         // the tick that switches the timer off; 0: none
};

// What the screen shows whenever it is on view, at each step and at each millisecond after
// the last; and, for a marked timer, that nothing is left to the loop while the screen is hidden.
std::vector<std::string> whatIsSeen(const HiddenCase& c, bool marked) {
    tk::TestProgram t;
    tk::Program& app = t.program;
    app.registerScreen(Marquee::kName, [&](tk::Program& p) {
        return std::make_unique<Marquee>(p, marked ? std::span<const Design>(kMarqueeDesign<true>)
                                                   : std::span<const Design>(kMarqueeDesign<false>),
                                         c.offAfter);
    });
    app.form(Marquee::kName);
    std::vector<std::string> seen;
    auto look = [&] {
        tk::Form* f = app.existing(Marquee::kName);
        if (!f) return;
        if (f->Visible()) {
            seen.push_back(std::to_string(t.clock.now()) + ": " + f->ctl("line").Caption.get() + " after " +
                           f->ctl("count").Caption.get());
        } else if (marked) {
            // A marked timer on a hidden screen must not be running on the clock; its missed ticks
            // have to be made up when the screen shows again.
            EXPECT_FALSE(t.clock.running(f->ctl("turn"))) << c.what << " at " << t.clock.now();
        }
    };
    for (const Step& step : c.steps) {
        // Steps must come in rising time order; advance moves the clock to each step's time,
        // firing the ticks due on the way, before the action runs.
        t.advance(step.at - t.clock.now());
        app.dispatch([&] {
            tk::Form& f = app.form(Marquee::kName);
            tk::Control& timer = f.ctl("turn");
            switch (step.action) {
                case Action::Show: return f.Show();
                case Action::Hide: return f.Hide();
                case Action::SwitchOff: return timer.setEnabled(false);
                case Action::SwitchOn: return timer.setEnabled(true);
                case Action::SetInterval: return timer.setInterval(step.interval);
                case Action::Close: return f.Close();
                // End returns nothing and leaves the switch after end() has stopped the program
                // from within the dispatched call.
                case Action::End: app.end();
            }
        });
        look();
    }
    const tk::Form* last = app.existing(Marquee::kName);
    // The count is read before the 450 ms tail so that an ended program can be checked to have
    // ticked no further; with no screen left it stays empty.
    const std::string ticksBefore = last ? last->ctl("count").Caption.get() : "";
    for (int ms = 0; ms < 3 * kTurnMs; ++ms) {
        t.advance(1);
        look();
    }
    if (app.ended()) {
        EXPECT_EQ(last->ctl("count").Caption.get(), ticksBefore) << c.what << ": no tick after the end";
        EXPECT_FALSE(t.clock.running(last->ctl("turn"))) << c.what;
    }
    return seen;
}

}  // namespace

// Hidden or not, a marked timer leaves its screen, whenever it is on view, as a timer that
// never waited would.
TEST(TimersOfHiddenScreens, CatchUpTickForTickWhenTheScreenShowsAgain) {
    const HiddenCase cases[] = {
        {"hidden from its creation", {{500, Action::Show}}},
        {"hidden for less than an interval", {{0, Action::Show}, {200, Action::Hide}, {280, Action::Show}}},
        {"hidden for several intervals", {{0, Action::Show}, {200, Action::Hide}, {1010, Action::Show}}},
        {"shown again as a tick falls due", {{0, Action::Show}, {200, Action::Hide}, {900, Action::Show}}},
        {"hidden, shown and hidden again",
         {{0, Action::Show}, {200, Action::Hide}, {500, Action::Show}, {560, Action::Hide}, {1220, Action::Show}}},
        {"switched off and on while hidden",
         {{0, Action::Show}, {200, Action::Hide}, {520, Action::SwitchOff}, {700, Action::SwitchOn},
          {1300, Action::Show}}},
        {"switched off while hidden, on once shown",
         {{0, Action::Show}, {200, Action::Hide}, {520, Action::SwitchOff}, {800, Action::Show},
          {870, Action::SwitchOn}}},
        {"given another interval while hidden",
         {{0, Action::Show}, {200, Action::Hide}, {520, Action::SetInterval, 100}, {1050, Action::Show}}},
        {"switching itself off on a tick while hidden, on again once shown",
         {{0, Action::Show}, {200, Action::Hide}, {1000, Action::Show}, {1100, Action::SwitchOn}},
         4},
        {"closed while hidden and shown anew",
         {{0, Action::Show}, {200, Action::Hide}, {500, Action::Close}, {800, Action::Show}}},
        {"the program ends while it is hidden", {{0, Action::Show}, {200, Action::Hide}, {700, Action::End}}},
    };
    for (const HiddenCase& c : cases) {
        const std::vector<std::string> waited = whatIsSeen(c, true);
        // In "hidden for several intervals" the unmarked timer ticks at 150 through 900, so at
        // 1010 the screen shows a count of 6, and the marked run must show the same 6 then; an
        // empty list would mean the screen was never seen and nothing was compared.
        EXPECT_EQ(waited, whatIsSeen(c, false)) << c.what;
        EXPECT_FALSE(waited.empty()) << c.what;
    }
}
