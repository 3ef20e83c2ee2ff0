// The practice screens in real windows on the offscreen platform.
#include <gtest/gtest.h>

#include "practice_program.h"
#include "qt_program.h"

namespace {

struct PracticeInWindows : ::testing::Test {
    qttest::QtProgram t;
    tk::Program& app = t.program;
    PracticeInWindows() { practicetest::registerScreens(app); }
};

TEST_F(PracticeInWindows, EachPracticeScreenAndDialogOpensInItsWindow) {
    struct Case {
        int width;
        bool a1;
        const char* screen;
        const char* dialog;
    };
    const Case cases[] = {
        {800, false, "thi2", "ketquathi2"}, {1024, false, "THI2B", "ketquathi2"}, {1024, true, "thi2A1", "ketquathi2A1"}};
    for (const Case& c : cases) {
        t.machine.width = c.width;
        app.dispatch([&] {
            app.close("ontap");
            app.close<shell::chonde>();
            app.form<shell::chonde>().Show();
        });
        app.click(app.form<shell::chonde>().Command2);
        exam::ExamScreen& sheet = c.a1 ? practicetest::chooseSetA1(app, "1") : practicetest::chooseSetB(app, "1");
        qttest::settle();
        ASSERT_EQ(sheet.name, c.screen);
        EXPECT_TRUE(t.window(sheet).isVisible());
        app.keyPress(tk::kKeyEscape);
        qttest::settle();
        EXPECT_TRUE(t.window(app.form(c.dialog)).isVisible());
        app.keyPress(tk::kKeyEscape);
        qttest::settle();
        EXPECT_EQ(app.existing(c.screen), nullptr);
        EXPECT_TRUE(t.window(app.form("ontap")).isVisible());
    }
}

}  // namespace
