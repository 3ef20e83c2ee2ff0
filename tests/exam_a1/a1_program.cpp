/*
 * Helpers that drive the A1 exam the way a candidate would, through the real menu and login.
 * registerScreens installs the shell, exam and A1 screens. startMenu sets the machine width and
 * then builds a new menu. openA1 relies on startMenu and then clicks, types and presses Enter, so
 * the sheet it returns always belongs to the given width.
 */
#include "a1_program.h"

#include "exam/register_screens.h"
#include "exam_a1/register_screens.h"
#include "shell/register_screens.h"
#include "toolkit/values.h"

namespace a1test {

void registerScreens(tk::Program& app) {
    shell::registerScreens(app);
    exam::registerScreens(app);
    exam_a1::registerScreens(app);
}

shell::chonde& startMenu(tk::Program& app, tk::FixedMachine& machine, int screenWidth) {
    // The width goes in before the menu is built, because a new menu measures the screen when it
    // is created.
    machine.width = screenWidth;
    // Closing any existing menu first makes app.form build a new one, so a width change between
    // cases takes effect.
    app.dispatch([&] { app.close<shell::chonde>(); });
    shell::chonde& menu = app.form<shell::chonde>();
    app.dispatch([&] { menu.Show(); });
    return menu;
}

exam::ExamScreen& openA1(tk::Program& app, tk::FixedMachine& machine, int screenWidth, const std::string& number) {
    app.click(startMenu(app, machine, screenWidth).thiA);
    app.type(number);
    app.keyPress(tk::kKeyReturn);
    // The login leaves the exam sheet as the active form. The reference dynamic_cast throws
    // std::bad_cast if something else is active.
    return dynamic_cast<exam::ExamScreen&>(*app.activeForm());
}

void confirmEnd(tk::Program& app) {
    app.keyPress(tk::kKeyEscape);
    // The ctl lookup by name means the helper needs no cast to thongbao1.
    app.click(app.form("thongbao1A1").ctl("Command1"));
}

exam::ketquathi& result(tk::Program& app) { return dynamic_cast<exam::ketquathi&>(app.form("ketquathiA1")); }

std::vector<int> questions(const exam::ExamScreen& sheet) {
    std::vector<int> out;
    // Slots run from 1 to slotCount. Each question number is read back from the caption of its
    // hinh label.
    for (int slot = 1; slot <= sheet.slotCount; ++slot) out.push_back(tk::CInt(sheet.hinh[slot].Caption));
    return out;
}

}  // namespace a1test
