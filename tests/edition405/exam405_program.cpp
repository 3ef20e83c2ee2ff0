/*
 * Builds small shell screens that the exam screens read: a menu, a login holding number and class,
 * a borderless backdrop and a practice-set menu. These are registered beside the 405 exam screens.
 * openExam and openPractice replay, in one dispatch, what the real menus do before a sheet
 * appears. answer, answerRight and finishAndConfirm drive the sheet by clicks and keys, and
 * questions reads back the drawn numbers.
 */
#include "exam405_program.h"

#include "edition405/register_exam_screens.h"
#include "toolkit/values.h"

namespace exam405test {

using tk::Design;
using tk::Kind;

namespace {

// Only the controls the exam reads: the typed number and a hidden label that holds the class.
const Design kLoginDesign[] = {
    {.name = "sobaodanh", .kind = Kind::TextBox, .pos = {100, 100, 1500, 400}},
    {.name = "hangxe", .kind = Kind::Label, .visible = false},
};

const Design kReviewMenuDesign[] = {
    {.name = "dethi", .kind = Kind::TextBox, .pos = {100, 100, 1500, 400}},
};

const Design kMenuDesign[] = {
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {100, 100, 1500, 400}, .caption = "THOÁT "},
};

}  // namespace

Menu::Menu(tk::Program& app) : Form(app, kName, {.caption = "menu"}, kMenuDesign) {}

Login::Login(tk::Program& app) : Form(app, kName, {.caption = "login", .controlBox = false}, kLoginDesign) {}

Backdrop::Backdrop(tk::Program& app) : Form(app, kName, {.caption = "", .border = tk::Border::None}, {}) {}

ReviewMenu::ReviewMenu(tk::Program& app) : Form(app, kName, {.caption = "ontap"}, kReviewMenuDesign) {}

void registerScreens(tk::Program& app) {
    edition405::registerExamScreens(app);
    app.registerScreen<Menu>();
    app.registerScreen<Login>();
    app.registerScreen<Backdrop>();
    app.registerScreen<ReviewMenu>();
}

exam::DigitSheet& openExam(tk::Program& app, const char* hangxe, const std::string& number) {
    // Number and class are written into the login before the sheet is shown, so the sheet's load
    // finds them. Everything runs in one dispatch.
    app.dispatch([&] {
        if (tk::Form* menu = app.existing(Menu::kName)) menu->Hide();
        app.form(Backdrop::kName).Show();
        tk::Form& login = app.form(Login::kName);
        login.ctl("sobaodanh").setText(number);
        login.ctl("hangxe").Caption = hangxe;
        login.Hide();
        app.form("thi").Show();
    });
    return dynamic_cast<exam::DigitSheet&>(app.form("thi"));
}

exam::DigitSheet& openPractice(tk::Program& app, const std::string& set) {
    app.dispatch([&] {
        if (tk::Form* menu = app.existing(Menu::kName)) menu->Hide();
        tk::Form& review = app.form(ReviewMenu::kName);
        review.ctl("dethi").setText(set);
        // The practice sheet is shown while ontap still exists with dethi set, and only then is
        // ontap hidden.
        app.form("thi2").Show();
        review.Hide();
    });
    return dynamic_cast<exam::DigitSheet&>(app.form("thi2"));
}

void answer(tk::Program& app, exam::DigitSheet& sheet, int slot, char digit) {
    app.click(sheet.cau[slot]);
    app.keyPress(digit);
}

void answerRight(tk::Program& app, exam::DigitSheet& sheet, int right) {
    for (int slot = 1; slot <= sheet.slotCount; ++slot) {
        const std::string& key = sheet.DA1[slot].Caption;
        // The wrong digit is 2 for a key of 1 and 1 for any other key; a key of 3, for example,
        // gets 1.
        const char digit = slot <= right ? key[0] : key == "1" ? '2' : '1';
        answer(app, sheet, slot, digit);
    }
}

void finishAndConfirm(tk::Program& app, const char* confirmation) {
    app.keyPress(tk::kKeyEscape);
    app.click(app.form(confirmation).ctl("Command1"));
}

exam::ketquathi& result(tk::Program& app, const char* name) {
    return dynamic_cast<exam::ketquathi&>(app.form(name));
}

std::vector<int> questions(const exam::DigitSheet& sheet) {
    std::vector<int> out;
    for (int slot = 1; slot <= sheet.slotCount; ++slot) out.push_back(tk::CInt(sheet.hinh[slot].Caption));
    return out;
}

}  // namespace exam405test
