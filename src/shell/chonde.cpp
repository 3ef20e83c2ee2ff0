/*
 * Runs the main menu. kControls and kForm describe the screen. The constructor wires each button's
 * click, the two timers and the hover highlighting. Form_Load writes the screen width as text into
 * the hidden label chieux. THUCHANH_Click uses that width to choose between the compact and wide
 * movie screens, and openLogin passes it to the login dialog. Timer3 counts ticks in the hidden
 * label Label9 and starts the advertisement on the second tick. Timer1 scrolls the contact line.
 * backToMenu is how the other screens return here.
 */
#include "shell/chonde.h"

#include "shell/Form1.h"
#include "shell/menu_look.h"
#include "shell/THITHUCHANH.h"
#include "shell/nhapbaodanh.h"
#include "shell/nhapbaodanh1.h"
#include "shell/school_texts.h"
#include "shell/thutuc.h"
#include "toolkit/text.h"

namespace shell {

namespace {

using tk::ButtonStyle;
using tk::Design;
using tk::Kind;

using menu::kBlue;
using menu::kButtonRest;
using menu::kHintText;
constexpr tk::Color kBanner = 0x00FFC0C0;
constexpr tk::Font kHintFont{.size = 10.5};

// The hidden labels chieux and Label9 hold state: the screen width and the advertisement tick
// count, which starts at "0". The blue hint labels stay hidden until the hover helper shows them.
const Design kControls[] = {
    {.name = "Label2", .kind = Kind::Label, .pos = {120, 0, 9495, 495},
     .caption = "CHƯƠNG TRÌNH THI TRẮC NGHIỆM LÝ THUYẾT  LÁI  XE -450 câu", .font = {.size = 14.25, .bold = true},
     .fore = 0x000000C0, .back = kBanner, .align = tk::Align::Center},
    {.name = "Command2", .kind = Kind::CommandButton, .pos = {600, 585, 2052, 492}, .caption = "ÔN THI ",
     .font = {.size = 12, .bold = true}, .back = kButtonRest, .tabIndex = 0, .style = ButtonStyle::Graphical},
    {.name = "Label7", .kind = Kind::Label, .pos = {120, 1080, 3108, 252}, .caption = "Học từng câu và thi thử các bộ đề",
     .font = kHintFont, .fore = kHintText, .back = kBlue, .visible = false},
    {.name = "CMlambai", .kind = Kind::CommandButton, .pos = {600, 1440, 2052, 612}, .caption = "THI SÁT HẠCH  HẠNG B",
     .font = {.size = 10.5, .bold = true}, .back = kButtonRest, .tabIndex = 1, .style = ButtonStyle::Graphical},
    {.name = "Label4", .kind = Kind::Label, .pos = {0, 2040, 3108, 252}, .caption = "Chương trình thi tương tự   TTSH  ",
     .font = kHintFont, .fore = kHintText, .back = kBlue, .visible = false},
    {.name = "thic", .kind = Kind::CommandButton, .pos = {600, 2400, 2052, 612}, .caption = "THI SÁT HẠCH HẠNG C-D",
     .font = {.size = 10.5, .bold = true}, .back = kButtonRest, .tabIndex = 2, .style = ButtonStyle::Graphical},
    {.name = "THUCHANH", .kind = Kind::CommandButton, .pos = {600, 3330, 2052, 492}, .caption = "THI THỰC HÀNH ",
     .font = {.size = 10.5, .bold = true}, .back = kButtonRest, .tabIndex = 3, .style = ButtonStyle::Graphical},
    {.name = "Label8", .kind = Kind::Label, .pos = {120, 3840, 2988, 252}, .caption = "Qui trình thi Thực hành Ô tô",
     .font = kHintFont, .fore = kHintText, .back = kBlue, .visible = false},
    {.name = "thiA", .kind = Kind::CommandButton, .pos = {600, 4200, 2052, 612}, .caption = "THI SÁT HẠCH  HẠNG A1",
     .font = {.size = 10.5, .bold = true}, .back = kButtonRest, .tabIndex = 4, .style = ButtonStyle::Graphical},
    {.name = "Label10", .kind = Kind::Label, .pos = {0, 4800, 3108, 252}, .caption = "Chương trình thi tương tự   TTSH  ",
     .font = kHintFont, .fore = kHintText, .back = kBlue, .visible = false},
    {.name = "dangky", .kind = Kind::CommandButton, .pos = {600, 5175, 2052, 492}, .caption = "THỦ TỤC HỒ SƠ",
     .font = {.size = 12, .bold = true}, .back = kButtonRest, .tabIndex = 5, .style = ButtonStyle::Graphical},
    {.name = "Label6", .kind = Kind::Label, .pos = {120, 5640, 2988, 252}, .caption = "Thủ tục hồ sơ - Nơi đăng ký học ",
     .font = kHintFont, .fore = kHintText, .back = kBlue, .visible = false},
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {600, 6000, 2052, 492}, .caption = "THOÁT ",
     .font = {.size = 12, .bold = true}, .back = kButtonRest, .tabIndex = 6, .style = ButtonStyle::Graphical},
    {.name = "video", .kind = Kind::Movie, .pos = {3105, 600, 6495, 5055}},
    {.name = "nhanvideo", .kind = Kind::Label, .pos = {3105, 5655, 6495, 465}, .caption = school::kName,
     .font = {.size = 14.25, .bold = true}, .fore = 0x00C00000, .back = kBanner, .align = tk::Align::Center},
    {.name = "Label13", .kind = Kind::Label, .pos = {3105, 6120, 6495, 405}, .caption = " UY TÍN -CHẤT LƯỢNG - HIỆU QUẢ",
     .font = {.size = 14.25, .bold = true}, .fore = 0x00000080, .back = kBanner, .align = tk::Align::Center},
    {.name = "Label3", .kind = Kind::Label, .pos = {5445, 6795, 4485, 360},
     .caption = school::kCreditLine.c_str(),
     .font = {.size = 12}, .fore = 0x00C0C0FF, .back = tk::kSysHighlight, .tooltip = "lien he voi tac gia"},
    {.name = "Line1", .kind = Kind::Line, .fore = 0x00404040, .visible = false, .borderWidth = 3},
    {.name = "Line2", .kind = Kind::Line, .fore = 0x00404040, .visible = false, .borderWidth = 3},
    {.name = "Line3", .kind = Kind::Line, .fore = 0x00E0E0E0, .visible = false, .borderWidth = 3},
    {.name = "Line4", .kind = Kind::Line, .fore = 0x00E0E0E0, .visible = false, .borderWidth = 3},
    {.name = "Label5", .kind = Kind::Label, .pos = {90, 6840, 4230, 255},
     .caption = "Chuong trinh su dung  Font chu  :   VN_Times ", .font = {.size = 9.75}, .fore = 0x00C0C0C0,
     .back = kBlue},
    {.name = "Label1", .kind = Kind::Label, .pos = {45, 7200, 9885, 465}, .caption = school::kContactLine.c_str(),
     .font = {.size = 12, .bold = true}, .fore = 0x00000040, .wordWrap = false},
    {.name = "chieux", .kind = Kind::Label, .caption = "Label11", .visible = false},
    {.name = "Label9", .kind = Kind::Label, .caption = "0", .visible = false},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 150, .changesOnlyItsScreen = true},
    {.name = "Timer3", .kind = Kind::Timer, .interval = 100},
};

// keyPreview is set on the form.
const tk::FormDesign kForm{.caption = school::kName, .width = 10005, .height = 7590, .back = kBlue,
                           .border = tk::Border::FixedSingle, .start = tk::StartPosition::CenterScreen,
                           .keyPreview = true};

}  // namespace

chonde::chonde(tk::Program& program) : Form(program, kName, kForm, kControls) {
    CMlambai.Click = [this] { CMlambai_Click(); };
    THUCHANH.Click = [this] { THUCHANH_Click(); };
    thic.Click = [this] { thic_Click(); };
    thiA.Click = [this] { thiA_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    dangky.Click = [this] { dangky_Click(); };
    Label3.Click = [this] { Label3_Click(); };
    Timer1.TimerTick = [this] { Timer1_Timer(); };
    Timer3.TimerTick = [this] { Timer3_Timer(); };

    // The buttons thic and Command1 light up without a hint label. The credit label Label3 is
    // framed by Line1 to Line4.
    menu::bindHover(mausang,
                    {{Command2, &Label7}, {CMlambai, &Label4}, {thic, nullptr}, {THUCHANH, &Label8},
                     {thiA, &Label10}, {dangky, &Label6}, {Command1, nullptr}},
                    credit);
}

// The width of the primary screen in pixels, "0" when the machine cannot tell.
std::string chonde::PhanGiaiMH() { return tk::CStr(app.screenWidth()); }

// The width is stored as text, for example "800". Val turns it back into a number wherever it is
// compared.
void chonde::Form_Load() { chieux.Caption = PhanGiaiMH(); }

// The class codes "B", "C" and "A1" must match the hangxe entries the login dialog looks up.
void chonde::CMlambai_Click() { openLogin("B"); }
void chonde::thic_Click() { openLogin("C"); }
void chonde::thiA_Click() { openLogin("A1"); }

// The menu is hidden rather than closed, so chieux keeps its value. The advertisement is stopped,
// and the login dialog gets the class and the width. Val then CStr turns the caption into plain
// digits: "800" stays "800", and text that is not a number becomes whatever Val returns for it.
void chonde::openLogin(const char* hangxe) {
    Hide();
    video.setPlaying(false);
    app.form<nhapbaodanh1>().Show();
    nhapbaodanh& login = app.form<nhapbaodanh>();
    login.hangxe.Caption = hangxe;
    login.chieux.Caption = tk::CStr(tk::Val(chieux.Caption));
    login.sobaodanh.SetFocus();
}

void chonde::THUCHANH_Click() {
    video.setPlaying(false);
    // The width is read before Close discards this screen. With 800 the compact THITHUCHANH opens.
    // With 1024, or 0 when the width is unknown, thuchanh2 opens.
    bool compact = tk::Val(chieux.Caption) == 800;
    Close();
    if (compact) app.form<THITHUCHANH>().Show();
    else app.form<thuchanh2>().Show();
}

void chonde::Command1_Click() { app.end(); }

// Opens the study screen by its registered name "ontap". The menu is only hidden.
void chonde::Command2_Click() {
    video.setPlaying(false);
    Hide();
    app.form("ontap").Show();
}

// The menu is closed here, so it is created again when a screen later returns through backToMenu.
void chonde::dangky_Click() {
    Close();
    app.form<thutuc>().Show();
}

void chonde::Form_MouseMove(int, int, double, double) { mausang.reset(); }

// Clicking the credit line closes the menu and opens the about screen, whose way back is
// backToMenu.
void chonde::Label3_Click() {
    Close();
    app.form<Form1>().Show();
}

// Each 150 ms tick moves the first UTF-8 character of the contact line to its end, for example
// "abc" becomes "bca".
void chonde::Timer1_Timer() { Label1.Caption = tk::utf8RotateLeft(Label1.Caption); }

// With a 100 ms interval, the count reaches 2 on the second tick after the timer is enabled.
// Playback is then switched on and the movie set, the count goes back to "0", and the timer stops.
// Each enabling therefore starts the advertisement once.
void chonde::Timer3_Timer() {
    Label9.Caption = tk::CStr(tk::Val(Label9.Caption) + 1);
    if (tk::Val(Label9.Caption) == 2) {
        video.setPlaying(true);
        video.setMovie(app.programFolder() + "\\image\\quangcao.swf");
        Label9.Caption = "0";
        Timer3.setEnabled(false);
    }
}

// app.form<chonde>() gives the menu, and the menu is shown before Timer3 is enabled to restart the
// advertisement.
void backToMenu(tk::Program& app) {
    chonde& menu = app.form<chonde>();
    menu.Show();
    menu.Timer3.setEnabled(true);
}

}  // namespace shell
