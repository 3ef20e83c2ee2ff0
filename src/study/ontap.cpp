/*
 * Builds the review menu. It has a frame where a start question is typed, a frame of fifteen class
 * B practice sets, and a frame of A1 sets with a button to the A1 study screen. Its controls come
 * from a fixed table plus two generated option arrays, and the constructor wires their clicks and
 * hovers. Clicking a set writes its number to dethi, picks a practice screen by name and swaps it
 * with the menu. MouseMove handlers light a frame's options, and the form background puts them
 * back to rest.
 */
#include "study/ontap.h"

#include <array>
#include <string>
#include <vector>

#include "bank/answer_key.h"
#include "shell/chonde.h"

namespace study {

namespace {

using tk::ButtonStyle;
using tk::Design;
using tk::Kind;

// The hover colours below are painted by the MouseMove handlers, and the rest colours are what
// Form_MouseMove restores.
constexpr tk::Color kMenu = tk::kSysButtonHighlight;
constexpr tk::Color kFrameBack = 0x00FFC0C0;
constexpr tk::Color kA1FrameBack = 0x00FFFFC0;
constexpr tk::Color kA1FrameHover = 0x00C0C0FF;
constexpr tk::Color kOptionBack = 0x00E0E0E0;
constexpr tk::Color kOptionText = 0x00400000;
constexpr tk::Color kLaterSetText = 0x00800000;
constexpr tk::Color kHover = 0x00C0FFFF;
constexpr tk::Color kHoverText = 0x00000040;
constexpr tk::Color kSetHover = tk::kSysInfoBackground;
constexpr tk::Color kCommand1Hover = 0x00FF8080;
constexpr tk::Font kOptionFont{.size = 12, .bold = true};
constexpr tk::Font kButtonFont{.size = 14.25, .bold = true};
constexpr tk::Font kHintFont{.size = 9.75, .bold = true};

Design line(const char* name, tk::Color colour, int x1, int y1, int x2, int y2) {
    return {.name = name, .kind = Kind::Line, .fore = colour, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
            .borderWidth = 3};
}

// Slot 0 stays unused so that slot n holds the caption of set n. The strings live as long as the
// program, which keeps the c_str pointers stored by setOption valid. kControls reads this array
// while it initialises, so this definition must stay above it.
const std::array<std::string, 16> kSetCaptions = [] {
    std::array<std::string, 16> captions;
    for (int n = 1; n <= 15; ++n) captions[static_cast<size_t>(n)] = "Đề số " + std::to_string(n);
    return captions;
}();

// n is both the control-array index and the caption slot, so it must lie in 1..15. Sets 1 and 2
// start with kOptionText and later sets with kLaterSetText.
Design setOption(const char* name, int n, int left, int top, const char* frame, bool visible = true) {
    return {.name = name, .kind = Kind::OptionButton, .index = n, .pos = {left, top, 1335, 420},
            .caption = kSetCaptions[static_cast<size_t>(n)].c_str(), .font = kOptionFont,
            .fore = n <= 2 ? kOptionText : kLaterSetText, .back = kOptionBack, .visible = visible,
            .container = frame};
}

// These controls have fixed places, and the set options are appended after them. tailieuon starts
// at mode "1". The controls dethi, chieux and video are hidden carriers of state and sound.
// socauhoi accepts at most six characters.
const Design kFixedControls[] = {
    {.name = "tailieuon", .kind = Kind::Label, .pos = {8160, 0, 615, 375}, .caption = "1",
     .font = {.size = 14.25, .bold = true}, .fore = 0x00004080, .back = kMenu},
    {.name = "dethi", .kind = Kind::TextBox, .visible = false},
    {.name = "chieux", .kind = Kind::Label, .caption = "Nhấn X", .visible = false},
    {.name = "video", .kind = Kind::MediaPlayer, .visible = false},

    {.name = "banghoc", .kind = Kind::Frame, .pos = {360, 480, 9135, 2892},
     .caption = "HỌC  BỘ ĐỀ Ô TÔ  - 450 CÂU HỎI ", .font = {.size = 12, .bold = true}, .back = kFrameBack},
    {.name = "sachcuc", .kind = Kind::OptionButton, .pos = {360, 360, 2895, 375}, .caption = "Học theo Sách Cục ĐB",
     .font = kOptionFont, .fore = 0x00000080, .back = kHover, .container = "banghoc",
     .value = 1},
    {.name = "tailieu", .kind = Kind::OptionButton, .pos = {3480, 360, 3015, 375},
     .caption = "Học theo Tài liệu Trường ", .font = kOptionFont, .fore = 0x00000080, .enabled = false, .container = "banghoc"},
    {.name = "luat", .kind = Kind::OptionButton, .pos = {240, 840, 3000, 450}, .caption = "Từ câu 1 ( Luật )",
     .font = kOptionFont, .fore = kOptionText, .back = kOptionBack, .container = "banghoc"},
    {.name = "bienbao", .kind = Kind::OptionButton, .pos = {240, 1440, 3000, 450},
     .caption = "Từ câu 256 ( Biển báo )", .font = kOptionFont, .fore = kOptionText, .back = kOptionBack,
     .container = "banghoc"},
    {.name = "sahinh", .kind = Kind::OptionButton, .pos = {240, 2028, 3000, 450}, .caption = "Từ câu 356 ( Sa hình ",
     .font = kOptionFont, .fore = kOptionText, .back = kOptionBack, .container = "banghoc"},
    {.name = "Image1", .kind = Kind::Image, .pos = {3600, 840, 2292, 1572}, .container = "banghoc", .stretch = true,
     .picture = "\\image\\256.jpg"},
    {.name = "Label1", .kind = Kind::Label, .pos = {6720, 360, 2175, 375}, .caption = "Học từ câu số  :",
     .font = {.size = 12, .bold = true}, .backTransparent = true, .container = "banghoc"},
    {.name = "socauhoi", .kind = Kind::TextBox, .pos = {6840, 720, 1815, 585}, .font = {.size = 15.75, .bold = true},
     .fore = 0x000000C0, .back = tk::kSysWindow, .tabIndex = 0, .container = "banghoc", .maxLength = 6},
    {.name = "nhanhoc", .kind = Kind::Label, .pos = {6120, 1440, 2895, 315}, .caption = "Nhấn Enter để vào ôn tập ",
     .font = kHintFont, .fore = 0x00000080, .backTransparent = true, .visible = false, .container = "banghoc"},
    {.name = "hoc", .kind = Kind::CommandButton, .pos = {6840, 1800, 1845, 585}, .caption = "Tiếp tục ",
     .font = kButtonFont, .back = kOptionBack, .tabIndex = 1, .container = "banghoc",
     .style = ButtonStyle::Graphical},
    {.name = "nhanhoc2", .kind = Kind::Label, .pos = {855, 2520, 6975, 975},
     .caption = "Click chuột vào hộp chọn để học từng câu hỏi thi theo phân lọai ", .font = kHintFont,
     .fore = 0x00000080, .back = tk::kSysInfoBackground, .visible = false, .container = "banghoc", .border = true},

    {.name = "bangthi", .kind = Kind::Frame, .pos = {360, 3600, 9135, 2412},
     .caption = "THI THỬ 15 BỘ ĐỀ  (Đề thi Ô tô hạng B2)", .font = {.size = 12, .bold = true}, .back = kFrameBack},
    {.name = "nhanthi", .kind = Kind::Label, .pos = {2280, 2040, 4935, 315},
     .caption = "Kích chuột vào 1 trong các bộ đề để thi thử ", .font = kHintFont, .fore = 0x00000080,
     .backTransparent = true, .visible = false, .container = "bangthi"},

    {.name = "BANGA1", .kind = Kind::Frame, .pos = {360, 6120, 9180, 1950},
     .caption = "ÔN THI   8 BỘ ĐỀ LÁI XE MÔ TÔ -HẠNG A1", .font = {.size = 12, .bold = true}, .fore = 0x00000040,
     .back = kA1FrameBack},
    {.name = "Command1", .kind = Kind::CommandButton, .pos = {1575, 360, 1935, 585}, .caption = "Ôn thi A1",
     .font = kButtonFont, .back = kFrameBack, .container = "BANGA1", .style = ButtonStyle::Graphical},
    {.name = "Image2", .kind = Kind::Image, .pos = {120, 480, 1416, 1164}, .container = "BANGA1", .stretch = true,
     .picture = "\\image\\1.jpg"},
    {.name = "Label2", .kind = Kind::Label, .pos = {3570, 1440, 4935, 315},
     .caption = "Kích chuột vào 1 trong các bộ đề để thi thử ", .font = kHintFont, .backTransparent = true,
     .visible = false, .container = "BANGA1"},

    {.name = "imgve", .kind = Kind::Image, .pos = {360, 45, 450, 435}, .stretch = true},
    {.name = "nhanve", .kind = Kind::Label, .pos = {840, 0, 1095, 375}, .caption = "Trở về ",
     .font = {.size = 12, .bold = true}, .back = kMenu, .visible = false},
    line("Line1", tk::kSysButtonText, 5040, 5760, 6000, 5760),
    line("Line2", tk::kSysButtonText, 0, 0, 960, 0),
    line("Line3", tk::kSysButtonFace, 0, 0, 960, 0),
    line("Line4", tk::kSysButtonFace, 0, 0, 960, 0),
};

// The fifteen class B sets in rows of six, the A1 sets in rows of four (9 and 10 never shown).
const std::vector<Design> kControls = [] {
    std::vector<Design> all(std::begin(kFixedControls), std::end(kFixedControls));
    constexpr int kSetColumns[] = {240, 1680, 3120, 4560, 6000, 7440};
    constexpr int kSetRows[] = {480, 1020, 1560};
    // Set n goes to column (n - 1) % 6 and row (n - 1) / 6. For example, set 7 lands at left 240,
    // top 1020, and set 15 at left 3120, top 1560.
    for (int n = 1; n <= 15; ++n) all.push_back(setOption("Option1", n, kSetColumns[(n - 1) % 6], kSetRows[(n - 1) / 6], "bangthi"));
    constexpr int kA1Columns[] = {3570, 4995, 6480, 7800};
    constexpr int kA1Rows[] = {390, 870, 1350};
    // The A1 sets use the same scheme with four columns, so A1 set 6 lands at left 4995, top 870.
    for (int n = 1; n <= 10; ++n)
        all.push_back(setOption("A1", n, kA1Columns[(n - 1) % 4], kA1Rows[(n - 1) / 4], "BANGA1", n <= 8));
    return all;
}();

const tk::FormDesign kForm{.caption = "HOC VA ON THI", .width = 9765, .height = 8190, .back = kMenu,
                           .start = tk::StartPosition::CenterScreen, .keyPreview = true};

// The practice screens this menu opens, by name: they belong to the practice folders.
constexpr const char* kPracticeCompact = "thi2";
constexpr const char* kPracticeWide = "THI2B";
constexpr const char* kPracticeA1 = "thi2A1";

}  // namespace

// The base menu gets "256" and "356" as the starts of the signs and situations choices, matching
// their captions, and the bank size as the position count. Each array element's handler captures
// its own index n, counted from 1.
ontap::ontap(tk::Program& program)
    : StudyFrameMenu(program, kName, kForm, kControls,
                     {.signs = "256", .situations = "356", .positions = bank::kQuestionCount}) {
    Command1.Click = [this] { Command1_Click(); };
    imgve.Click = [this] { imgve_Click(); };
    for (int n = 1; n <= Option1.count(); ++n) Option1[n].Click = [this, n] { Option1_Click(n); };
    for (int n = 1; n <= A1.count(); ++n) A1[n].Click = [this, n] { A1_Click(n); };

    Command1.MouseMove = [this](int, int, double, double) { Command1_MouseMove(); };
    bangthi.MouseMove = [this](int, int, double, double) { bangthi_MouseMove(); };
    BANGA1.MouseMove = [this](int, int, double, double) { BANGA1_MouseMove(); };
}

// chieux is copied from chonde through Val and CStr, so only its leading number survives ("800abc"
// becomes "800"). Option1_Click compares this value with 800. Focus then goes to socauhoi so a
// start can be typed at once.
void ontap::Form_Activate() {
    chieux.Caption = tk::CStr(tk::Val(app.form<shell::chonde>().chieux.Caption));
    socauhoi.SetFocus();
}

// "3" is the only mode hoca1's opening table matches, so it must be set before that screen is
// shown.
void ontap::Command1_Click() {
    tailieuon.Caption = "3";
    app.form("hoca1").Show();
}

// A practice screen that this program lacks leaves the menu on view rather than no window.
void ontap::openPractice(const char* screen, PracticeOrder order) {
    // With HideFirst, the menu hides before the practice screen appears. With ShowFirst, the menu
    // hides only after Show has succeeded.
    if (order == PracticeOrder::HideFirst) Hide();
    try {
        app.form(screen).Show();
    } catch (const tk::Error&) {
        // The menu is shown again under either order, and the error is rethrown for the caller's
        // skipOnError.
        Show();
        throw;
    }
    if (order == PracticeOrder::ShowFirst) Hide();
}

void ontap::Option1_Click(int) {
    const char* screen = kPracticeWide;
    // The wide layout is the default. If Val cannot read chieux and this step fails, the default
    // stays. Only a value of exactly 800 picks thi2.
    tk::skipOnError([&] { screen = tk::Val(chieux.Caption) == 800 ? kPracticeCompact : kPracticeWide; });
    // Every option whose Value is non-zero is acted on; the clicked index itself is ignored.
    for (int n = 1; n <= Option1.count(); ++n) {
        if (Option1[n].Value == 0) continue;
        // dethi carries set number n to the practice screen, the click sound goes to the hidden
        // video player, and then the practice screen opens.
        tk::skipOnError([&] { dethi.setText(tk::CStr(n)); },
                        [&] { video.setURL(app.programFolder() + "\\audio\\nut.wav"); },
                        [&] { openPractice(screen, PracticeOrder::ShowFirst); });
    }
}

// Works like Option1_Click but always opens thi2A1 with the menu hidden first, then puts the focus
// on that screen's cau1 control.
void ontap::A1_Click(int) {
    for (int n = 1; n <= A1.count(); ++n) {
        if (A1[n].Value == 0) continue;
        tk::skipOnError([&] { dethi.setText(tk::CStr(n)); },
                        [&] { openPractice(kPracticeA1, PracticeOrder::HideFirst); },
                        [&] { app.form(kPracticeA1).ctl("cau1").SetFocus(); });
    }
}

// shell::backToMenu runs while this form is still open, and Close follows it.
void ontap::imgve_Click() {
    shell::backToMenu(app);
    Close();
}

void ontap::Command1_MouseMove() { Command1.BackColor = kCommand1Hover; }

// Crossing the B frame lights every B set, shows its hint and returns the A1 frame to its rest
// colour.
void ontap::bangthi_MouseMove() {
    for (tk::Control* option : Option1) {
        option->BackColor = kSetHover;
        option->ForeColor = kHoverText;
    }
    nhanthi.Visible = true;
    BANGA1.BackColor = kA1FrameBack;
}

// Unlike bangthi_MouseMove, this shows no hint label and leaves the B sets as they are.
void ontap::BANGA1_MouseMove() {
    BANGA1.BackColor = kA1FrameHover;
    for (tk::Control* option : A1) {
        option->BackColor = kSetHover;
        option->ForeColor = kHoverText;
    }
}

// The background gives "Ôn thi A1" the grey of the other buttons rather than its design colour.
void ontap::Form_MouseMove(int, int, double, double) {
    // Every hover colour set above is undone here. Each set, including set 3 and later, gets
    // kOptionText, so the later sets lose their starting kLaterSetText once the background has
    // been crossed.
    for (tk::Control* option : Option1) {
        option->BackColor = kOptionBack;
        option->ForeColor = kOptionText;
    }
    for (tk::Control* option : A1) {
        option->BackColor = kOptionBack;
        option->ForeColor = kOptionText;
    }
    BANGA1.BackColor = kA1FrameBack;
    restStudyFrame();
    Command1.BackColor = kOptionBack;
}

}  // namespace study
