#include "stand_in_screens.h"

#include "exam/register_screens.h"
#include "small_sheet.h"
#include "toolkit/values.h"

namespace examtest {

using tk::Design;
using tk::Kind;

namespace {

const Design kMenuDesign[] = {
    {.name = "Timer3", .kind = Kind::Timer, .enabled = false, .interval = 100},
};

const Design kLoginDesign[] = {
    {.name = "sobaodanh", .kind = Kind::TextBox, .pos = {100, 100, 1500, 400}, .maxLength = 4},
    {.name = "hangxe", .kind = Kind::Label, .visible = false},
    {.name = "chieux", .kind = Kind::Label, .visible = false},
};

const Design kReviewMenuDesign[] = {
    {.name = "dethi", .kind = Kind::TextBox, .pos = {100, 100, 1500, 400}},
    {.name = "chieux", .kind = Kind::Label, .visible = false},
};

}  // namespace

Menu::Menu(tk::Program& app) : Form(app, kName, {.caption = "menu"}, kMenuDesign) {
    // The handler counts ticks and on the second one resets the count, counts an advert start and
    // switches the timer off, so a restarted timer needs two more ticks.
    ctl("Timer3").TimerTick = [this] {
        if (++ticks_ < 2) return;
        ticks_ = 0;
        ++advertStarts;
        ctl("Timer3").setEnabled(false);
    };
}

Login::Login(tk::Program& app) : Form(app, kName, {.caption = "login", .controlBox = false}, kLoginDesign) {}

// Width "800" picks the compact sheet: class A1 at 800 opens `thiA1`, A1 at 1024 opens `thiBA1`,
// and any other class opens `thi` or `thib`.
void Login::vaothi() {
    bool compact = tk::Val(ctl("chieux").Caption) == 800;
    bool a1 = ctl("hangxe").Caption == "A1";
    app.form(a1 ? (compact ? "thiA1" : "thiBA1") : (compact ? "thi" : "thib")).Show();
    Hide();
}

Backdrop::Backdrop(tk::Program& app) : Form(app, kName, {.caption = "", .border = tk::Border::None}, {}) {}

ReviewMenu::ReviewMenu(tk::Program& app) : Form(app, kName, {.caption = "ontap"}, kReviewMenuDesign) {}

void registerAll(tk::Program& app) {
    exam::registerScreens(app);
    app.registerScreen<Menu>();
    app.registerScreen<Login>();
    app.registerScreen<Backdrop>();
    app.registerScreen<ReviewMenu>();
    registerSmallSheets(app);
}

// The menu is hidden only if it already exists; the returned sheet is the active form after
// `vaothi`, and the cast throws if that form is not an ExamScreen.
exam::ExamScreen& openExam(tk::Program& app, const char* hangxe, const std::string& width,
                           const std::string& number) {
    app.dispatch([&] {
        if (tk::Form* menu = app.existing(Menu::kName)) menu->Hide();
        app.form(Backdrop::kName).Show();
    });
    auto& login = dynamic_cast<Login&>(app.form(Login::kName));
    login.ctl("sobaodanh").setText(number);
    login.ctl("hangxe").Caption = hangxe;
    login.ctl("chieux").Caption = width;
    app.dispatch([&] { login.vaothi(); });
    return dynamic_cast<exam::ExamScreen&>(*app.activeForm());
}

// The sheet is looked up by name rather than as the active form.
exam::ExamScreen& openPractice(tk::Program& app, const char* screen, const std::string& set,
                               const std::string& width) {
    auto& review = dynamic_cast<ReviewMenu&>(app.form(ReviewMenu::kName));
    review.ctl("dethi").setText(set);
    review.ctl("chieux").Caption = width;
    app.dispatch([&] {
        review.Hide();
        app.form(screen).Show();
    });
    return dynamic_cast<exam::ExamScreen&>(app.form(screen));
}

// Esc opens the `thongbao1` confirmation, and its `Command1` button confirms the end.
void finishAndConfirm(tk::Program& app) {
    app.keyPress(tk::kKeyEscape);
    app.click(app.form("thongbao1").ctl("Command1"));
}

}  // namespace examtest
