// Faults that random input found, each replayed as the shortest road that showed it.
#include <gtest/gtest.h>

#include "apps/VelomarOrvanne/edition450.h"
#include "exam/exam_screen.h"
#include "toolkit/test_program.h"

namespace {

struct FoundFaults : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;

    FoundFaults() { edition450::registerScreens(app); }

    exam::ExamScreen& openExam(const char* classButton) {
        app.dispatch([&] { app.form(edition450::kStartScreen).Show(); });
        app.click(app.form("chonde").ctl(classButton));
        app.type("1234");
        app.keyPress(tk::kKeyReturn);
        return dynamic_cast<exam::ExamScreen&>(*app.activeForm());
    }
};

// Keys typed right after "Có" reach the sheet while scoring lets pending events run. Esc among
// them opened a second confirmation beside the result dialog; from there "Không " or a review
// made the scored sheet live beside it, and a new attempt left it over the menu.
TEST_F(FoundFaults, EscTypedWhileTheSheetIsScoredOpensNoConfirmation) {
    for (const char* classButton : {"CMlambai", "thiA"}) {
        SCOPED_TRACE(classButton);
        exam::ExamScreen& sheet = openExam(classButton);
        const std::string confirmation = sheet.config.confirmation;
        const std::string resultDialog = sheet.config.resultDialog;
        app.keyPress(tk::kKeyEscape);
        tk::Form& ask = app.form(confirmation);
        t.clock.post([&] { app.keyPress(tk::kKeyEscape); });
        app.click(ask.ctl("Command1"));
        EXPECT_EQ(app.existing(confirmation), nullptr);
        ASSERT_NE(app.existing(resultDialog), nullptr);
        EXPECT_FALSE(sheet.Enabled);

        app.click(app.form(resultDialog).ctl("Command1"));
        app.click(sheet.thilai);
        std::vector<std::string> open;
        for (tk::Form* f : app.forms()) open.push_back(f->name);
        EXPECT_EQ(open, std::vector<std::string>{"chonde"});
    }
}

// A screen whose timer opens a message box, as the countdown does at the end.
class Notice : public tk::Form {
public:
    static constexpr const char* kName = "notice";
    static constexpr tk::Design kControls[] = {{.name = "Timer1", .kind = tk::Kind::Timer, .interval = 1000}};
    explicit Notice(tk::Program& program) : Form(program, kName, {}, kControls) {
        ctl("Timer1").TimerTick = [this] { app.MsgBox("HET GIO", 0, "THONG BAO"); };
    }
};

// Timers run while a message box is open; the time they take may reach past the advance whose
// tick opened the box, and the clock was then set back to the end of that advance.
TEST_F(FoundFaults, TimePassedInsideAMessageBoxIsNotTakenBack) {
    app.registerScreen<Notice>();
    app.form<Notice>();
    t.messages.whileOpen = [&] {
        t.messages.whileOpen = nullptr;
        t.advance(5000);
    };
    t.advance(1500);
    EXPECT_EQ(t.clock.now(), 6000);
    EXPECT_EQ(t.messages.shown.size(), 6u) << "a tick at every second from 1 to 6";
    t.advance(1000);
    EXPECT_EQ(t.clock.now(), 7000);
    EXPECT_EQ(t.messages.shown.size(), 7u) << "the next tick a second after the last";
}

}  // namespace
