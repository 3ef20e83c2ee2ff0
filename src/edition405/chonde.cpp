/*
 * Builds the main menu from a static table of control designs and wires each control to its
 * handler. The two exam buttons hide the menu and open the login screens with a class letter; the
 * other buttons close it and show another named screen, and the exit button ends the program.
 * bindHover ties each button to its hint label, if it has one, together with the credit label
 * framed by four lines. A timer rotates the contact line's caption, and activation restarts the
 * movie.
 */
#include "edition405/chonde.h"

#include "edition405/menu_road.h"
#include "shell/menu_look.h"
#include "shell/school_texts.h"
#include "toolkit/text.h"

namespace edition405 {

namespace {

using tk::ButtonStyle;
using tk::Design;
using tk::Kind;

using shell::menu::kBlue;
using shell::menu::kButtonRest;
using shell::menu::kHintText;
constexpr tk::Font kHintFont{.size = 10.5};
constexpr tk::Font kButtonFont{.size = 12, .bold = true};
constexpr tk::Font kClassFont{.size = 10.5, .bold = true};


// Every menu button sits in the same column, at left 480 and 2052 wide, with the graphical style
// and the shared rest colour.
Design button(const char* name, int top, int height, const char* text, const tk::Font& font, int tabIndex) {
    return {.name = name, .kind = Kind::CommandButton, .pos = {480, top, 2052, height}, .caption = text,
            .font = font, .back = kButtonRest, .tabIndex = tabIndex, .style = ButtonStyle::Graphical};
}

// Hints start hidden; the constructor pairs each one with its button through bindHover.
Design hint(const char* name, int top, const char* text) {
    return {.name = name, .kind = Kind::Label, .pos = {120, top, 3000, 252}, .caption = text, .font = kHintFont,
            .fore = kHintText, .back = kBlue, .visible = false};
}

// Lines get no position here and start hidden; the header hands all four to the credit frame.
Design frameLine(const char* name, tk::Color colour) {
    return {.name = name, .kind = Kind::Line, .fore = colour, .visible = false, .borderWidth = 3};
}

// Tab order runs Command2, CMlambai, thic, dangky, Command1, with THUCHANH at 16 after them.
// Label1 starts at 6420 and is 432 high, so it ends exactly at the form's 6852 height.
const Design kControls[] = {
    {.name = "Label2", .kind = Kind::Label, .pos = {0, 0, 9396, 495},
     .caption = "CHƯƠNG TRÌNH THI TRẮC NGHIỆM LÝ THUYẾT  LÁI  XE ÔTÔ ", .font = {.size = 14.25, .bold = true},
     .fore = 0x000000C0, .back = 0x00FFC0C0, .align = tk::Align::Center},
    button("Command2", 600, 492, "ÔN THI", kButtonFont, 0),
    hint("Label7", 1200, "Học 405 câu hỏi và thi thử "),
    button("CMlambai", 1560, 612, "THI SÁT HẠCH  HẠNG B", kClassFont, 1),
    hint("Label4", 2280, "Trắc nghiệm sát hạch ngẫu nhiên  "),
    button("thic", 2640, 612, "THI SÁT HẠCH HẠNG C-D", kClassFont, 2),
    button("THUCHANH", 3600, 492, "THI THỰC HÀNH ", kClassFont, 16),
    hint("Label8", 4200, "Qui trình thi Thực hành"),
    button("dangky", 4560, 492, "ĐĂNG KÝ THI ", kButtonFont, 3),
    hint("Label6", 5160, "Thủ tục hồ sơ - Nơi đăng ký học "),
    button("Command1", 5520, 492, "THOÁT ", kButtonFont, 4),
    {.name = "video", .kind = Kind::Movie, .pos = {3120, 600, 6132, 4812}},
    {.name = "nhanvideo", .kind = Kind::Label, .pos = {3120, 5412, 6132, 405}, .caption = " UY TÍN -CHẤT LƯỢNG - HIỆU QUẢ",
     .font = {.size = 14.25, .bold = true}, .fore = 0x00000080, .back = 0x00FFC0C0, .align = tk::Align::Center},
    {.name = "Label5", .kind = Kind::Label, .pos = {90, 6120, 4230, 255}, .caption = "Chuong trinh dung  Font :   VN_Times ",
     .font = {.size = 9.75}, .fore = 0x00C0C0C0, .back = kBlue},
    {.name = "Label3", .kind = Kind::Label, .pos = {4800, 6000, 4485, 360},
     .caption = shell::school::kCreditLine.c_str(),
     .font = {.size = 12}, .fore = 0x00C0C0FF, .back = tk::kSysHighlight, .tooltip = "lien he voi tac gia"},
    frameLine("Line1", 0x00404040),
    frameLine("Line2", 0x00404040),
    frameLine("Line3", 0x00E0E0E0),
    frameLine("Line4", 0x00E0E0E0),
    {.name = "Label1", .kind = Kind::Label, .pos = {0, 6420, 9396, 432},
     .caption = shell::school::kContactLine.c_str(),
     .font = {.size = 12, .bold = true}, .fore = 0x00000040, .wordWrap = false},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 150, .changesOnlyItsScreen = true},
};

// The form is as wide as the full-width title and contact labels, uses a fixed single border and
// opens centred on screen.
const tk::FormDesign kForm{.caption = shell::school::kName, .width = 9396, .height = 6852, .back = kBlue,
                           .border = tk::Border::FixedSingle, .start = tk::StartPosition::CenterScreen};

}  // namespace

// Handlers are attached after Form's constructor has built the controls from kControls, which the
// reference members obtained through ctl() rely on.
chonde::chonde(tk::Program& program) : Form(program, kName, kForm, kControls) {
    CMlambai.Click = [this] { CMlambai_Click(); };
    thic.Click = [this] { thic_Click(); };
    THUCHANH.Click = [this] { THUCHANH_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Label3.Click = [this] { Label3_Click(); };
    dangky.Click = [this] { dangky_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Timer1.TimerTick = [this] { Timer1_Timer(); };

    // thic and Command1 have no hint label, hence nullptr.
    shell::menu::bindHover(mausang,
                           {{Command2, &Label7}, {CMlambai, &Label4}, {thic, nullptr}, {THUCHANH, &Label8},
                            {dangky, &Label6}, {Command1, nullptr}},
                           credit);
}

// Setting the movie file after switching it on starts the advertisement from its beginning.
void chonde::Form_Activate() {
    video.setPlaying(true);
    video.setMovie(app.programFolder() + "\\image\\quangcao.swf");
}

void chonde::CMlambai_Click() { openLogin("B"); }
void chonde::thic_Click() { openLogin("C"); }

void chonde::openLogin(const char* hangxe) {
    // Unlike the other buttons, this hides the menu and stops the movie, then shows nhapbaodanh1.
    // It writes the class letter, "B" or "C", into the hangxe control of nhapbaodanh and focuses
    // that screen's text2 control.
    Hide();
    video.setPlaying(false);
    app.form("nhapbaodanh1").Show();
    tk::Form& login = app.form("nhapbaodanh");
    login.ctl("hangxe").Caption = hangxe;
    login.ctl("text2").SetFocus();
}

void chonde::THUCHANH_Click() {
    Close();
    app.form("THITHUCHANH").Show();
}

void chonde::Command2_Click() {
    app.form("ontap").Show();
    Close();
}

void chonde::Label3_Click() {
    app.form("Form1").Show();
    Close();
}

void chonde::dangky_Click() {
    Close();
    app.form("thutuc").Show();
}

void chonde::Command1_Click() { app.end(); }

// The banner under the movie is shown again, as the menu's background handler always did.
void chonde::Form_MouseMove(int, int, double, double) {
    // Moving over the form's background clears the hover state held in mausang.
    mausang.reset();
    nhanvideo.Visible = true;
}

// Runs every 150 ms, per the Timer1 design, so the contact line keeps rotating while the menu is
// open.
void chonde::Timer1_Timer() { Label1.Caption = tk::utf8RotateLeft(Label1.Caption); }

// Looks the menu up by its registered name, so it must be registered with the program under
// chonde::kName.
void showMenu(tk::Program& app) { app.form(chonde::kName).Show(); }

}  // namespace edition405
