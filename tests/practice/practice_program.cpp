/*
 * Drives the 450 edition to its review menu and onto practice sheets, and reads their results and
 * question numbers. openReviewMenu must run before choose, which fills the menu's set field and
 * swaps the menu for a sheet within one dispatch.
 */
#include "practice_program.h"

#include "apps/VelomarOrvanne/edition450.h"
#include "toolkit/values.h"

namespace practicetest {

void registerScreens(tk::Program& app) { edition450::registerScreens(app); }

tk::Form& openReviewMenu(tk::TestProgram& t, int screenWidth) {
    tk::Program& app = t.program;
    // The width is set before the menu is shown again.
    t.machine.width = screenWidth;
    app.dispatch([&] {
        // Both screens are closed first, so the click on Command2 starts from a menu shown anew.
        app.close("ontap");
        app.close<shell::chonde>();
    });
    shell::chonde& menu = app.form<shell::chonde>();
    app.dispatch([&] { menu.Show(); });
    app.click(menu.Command2);
    return app.form("ontap");
}

namespace {

exam::ExamScreen& choose(tk::Program& app, const std::string& set, const char* screen) {
    tk::Form& review = app.form("ontap");
    app.dispatch([&] {
        review.ctl("dethi").setText(set);
        review.Hide();
        app.form(screen).Show();
    });
    return dynamic_cast<exam::ExamScreen&>(app.form(screen));
}

}  // namespace

exam::ExamScreen& chooseSetB(tk::Program& app, const std::string& set) {
    // The compact sheet "thi2" is chosen when the menu's chieux caption reads 800; any other value
    // gives "THI2B".
    const bool compact = tk::Val(app.form("ontap").ctl("chieux").Caption) == 800;
    return choose(app, set, compact ? "thi2" : "THI2B");
}

exam::ExamScreen& chooseSetA1(tk::Program& app, const std::string& set) {
    exam::ExamScreen& sheet = choose(app, set, "thi2A1");
    app.dispatch([&] { sheet.cau[1].SetFocus(); });
    return sheet;
}

exam::ketquathi& result(tk::Program& app, const char* name) { return dynamic_cast<exam::ketquathi&>(app.form(name)); }

std::vector<int> questions(const exam::ExamScreen& sheet) {
    std::vector<int> out;
    // Slots are numbered from 1 to slotCount; a slotCount of 3 gives three entries.
    for (int slot = 1; slot <= sheet.slotCount; ++slot) out.push_back(tk::CInt(sheet.hinh[slot].Caption));
    return out;
}

}  // namespace practicetest
