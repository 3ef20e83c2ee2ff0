/*
 * Builds the control designs shared by the study screens. These cover the question picture, paging
 * pictures, check button, four numbered answer boxes, result labels, ways out with their counters,
 * the banner and hidden machinery. tickBoxStudyDesign joins these tables in a fixed order, and
 * placedAt lets a screen move named controls afterwards. The names matter, because StudyScreen
 * finds controls such as traloib, sodapa, traloi and dapanhoc by name.
 */
#include "study/study_design.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace study {
namespace {

using tk::ButtonStyle;
using tk::Design;
using tk::Kind;

constexpr tk::Color kScreen = kStudyBack;
constexpr tk::Font kFont = kStudyFont;
constexpr tk::Font kSmall = kStudySmallFont;

// The four frame lines start hidden, with width 5 and no end points.
constexpr Design frameLine(const char* name) {
    return {.name = name, .kind = Kind::Line, .fore = tk::kBlack, .visible = false, .borderWidth = 5};
}

// All four answer boxes share top 4800 and a 375 square, bordered and centred, so only their left
// and colour vary. traloib1 gets a different back colour from the other three.
constexpr Design box(const char* name, int left, tk::Color back) {
    return {.name = name, .kind = Kind::Label, .pos = {left, 4800, 375, 375}, .font = kFont, .back = back,
            .align = tk::Align::Center, .border = true};
}

// The option numbers sit one row above the boxes, at top 4440 with the same lefts, so tl2 labels
// traloib2 at 10080.
constexpr Design optionNumber(const char* name, const char* caption, int left) {
    return {.name = name, .kind = Kind::Label, .pos = {left, 4440, 375, 375}, .caption = caption, .font = kFont,
            .backTransparent = true, .align = tk::Align::Center};
}

// All counters share top 7050. Each caption label's left plus its width is where its value starts:
// Label6 at 2700 + 1935 = 4635 is where demcaulam begins.
constexpr Design counter(const char* name, const char* caption, int left, int width) {
    return {.name = name, .kind = Kind::Label, .pos = {left, 7050, width, 375}, .caption = caption, .font = kSmall,
            .backTransparent = true};
}

// These are hidden players, timers and labels with no place. video2 plays the refusal sound for a
// digit beyond the option count. Timer1 runs at interval 1000 and chaychu at 120.
constexpr Design kMachinery[] = {
    {.name = "video", .kind = Kind::MediaPlayer, .visible = false},
    {.name = "video2", .kind = Kind::MediaPlayer, .visible = false},
    {.name = "dsnhac", .kind = Kind::Image, .visible = false},
    {.name = "napnhac", .kind = Kind::Label, .visible = false},
    {.name = "tgnhac", .kind = Kind::Label, .visible = false},
    {.name = "tgnhac2", .kind = Kind::Label, .visible = false},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 1000},
    {.name = "thoigian", .kind = Kind::Label, .visible = false},
    {.name = "chaychu", .kind = Kind::Timer, .interval = 120},
    frameLine("Line1"),
    frameLine("Line2"),
    frameLine("Line3"),
    frameLine("Line4"),
};

constexpr Design kTickBoxControls[] = {
    {.name = "cauhoi", .kind = Kind::Image, .pos = {120, 120, 9030, 6870}, .border = true, .stretch = true},
    {.name = "dongho", .kind = Kind::Movie, .pos = {9180, 0, 1455, 1395}},
    {.name = "Label3", .kind = Kind::Label, .pos = {9360, 1560, 1215, 375}, .caption = "Câu số", .font = kFont,
     .backTransparent = true},
    {.name = "cautheosach", .kind = Kind::Label, .pos = {10710, 1350, 780, 690}, .caption = "1",
     .font = {.size = 21.75, .bold = true}, .fore = 0x00000080, .back = tk::kSysHighlightText,
     .align = tk::Align::Center, .border = true},
    {.name = "nhancauso", .kind = Kind::Label, .caption = "1", .visible = false},
    {.name = "tailieu", .kind = Kind::Label, .fore = 0x00800000, .back = 0x00E0E0E0, .visible = false},
    {.name = "nutlui", .kind = Kind::PictureBox, .pos = {9360, 2160, 825, 675}, .back = kScreen, .tabIndex = 1,
     .stretch = true, .tooltip = "NHAN NUT PAGE UP"},
    {.name = "nuttien", .kind = Kind::PictureBox, .pos = {10680, 2160, 825, 675}, .back = kScreen, .tabIndex = 2,
     .stretch = true, .tooltip = "NHAN NUT PAGE DOWN"},
    {.name = "nhanhd2", .kind = Kind::Label, .pos = {9165, 2880, 2535, 495},
     .caption = "Chuyển câu :  Kich chuột hay ấn phím  Pageup-Pagedown", .font = kSmall, .backTransparent = true,
     .visible = false},
    {.name = "tinhdiem", .kind = Kind::CommandButton, .pos = {9240, 3480, 2415, 495}, .caption = "Xem kết quả ",
     .font = kFont, .back = kScreen, .tabIndex = 0, .style = ButtonStyle::Graphical,
     .tooltip = "KICH CHUOT VAO HAY NHAN  NUT ENTER"},
    {.name = "Label4", .kind = Kind::Label, .pos = {9360, 4080, 1215, 375}, .caption = "Trả lời ", .font = kFont,
     .backTransparent = true},
    optionNumber("tl1", "1", 9480),
    optionNumber("tl2", "2", 10080),
    optionNumber("tl3", "3", 10560),
    optionNumber("tl4", "4", 11160),
    box("traloib1", 9480, tk::kSysMenu),
    box("traloib2", 10080, tk::kSysButtonFace),
    box("traloib3", 10560, tk::kSysButtonFace),
    box("traloib4", 11160, tk::kSysButtonFace),
    {.name = "traloi", .kind = Kind::Label, .back = 0x0080FFFF, .visible = false, .enabled = false},
    {.name = "nhanhd1", .kind = Kind::Label, .pos = {9240, 5280, 2415, 735},
     .caption = "Trả lời  : Ấn phím 1,2,3,4 -hoặc kích chuột vào ô đúng   Xem Kết quả : phím Enter ",
     .font = kSmall, .backTransparent = true, .visible = false},
    {.name = "nhandung", .kind = Kind::Label, .pos = {9240, 5280, 2415, 555}, .caption = "Đúng ",
     .font = {.size = 20.25, .bold = true}, .fore = 0x00008000, .backTransparent = true,
     .visible = false, .align = tk::Align::Center},
    {.name = "nhansai", .kind = Kind::Label, .pos = {9240, 5280, 2415, 555}, .caption = "Chưa đúng !",
     .font = {.size = 20.25, .bold = true}, .fore = 0x000040C0, .backTransparent = true,
     .visible = false, .align = tk::Align::Center},
    {.name = "lbldapan", .kind = Kind::Label, .pos = {9240, 5880, 1575, 420}, .caption = "Đáp án đúng :",
     .font = {.size = 11.25, .bold = true}, .backTransparent = true, .visible = false},
    {.name = "dapanhoc", .kind = Kind::Label, .pos = {10800, 5880, 735, 420}, .font = {.size = 15.75, .bold = true},
     .fore = 0x00004000, .backTransparent = true, .visible = false},
    {.name = "sodapa", .kind = Kind::Label, .back = 0x0000FFFF, .visible = false},
};

}  // namespace

// buttonWidth sets only the widths of thilai and thoat. tickBoxStudyDesign passes 2415, the check
// button's width, so all three line up at left 9240.
std::vector<tk::Design> waysOutAndCounters(int buttonWidth) {
    return {
        {.name = "thilai", .kind = Kind::Label, .pos = {9240, 6360, buttonWidth, 495}, .caption = "Trở về ",
         .font = kFont, .back = kScreen, .align = tk::Align::Center, .border = true},
        {.name = "thoat", .kind = Kind::Label, .pos = {9240, 6960, buttonWidth, 495}, .caption = "Thoát",
         .font = kFont, .back = kScreen, .align = tk::Align::Center, .border = true},
        {.name = "Label7", .kind = Kind::Label, .pos = {120, 6960, 2535, 375}, .caption = "Nhấn nút ESC để thoát",
         .font = kSmall, .fore = 0x00000080, .backTransparent = true},
        counter("Label6", "Số câu đã trả lời : ", 2700, 1935),
        counter("demcaulam", "0", 4635, 495),
        counter("Label2", "Số câu đúng :", 5220, 1335),
        counter("tongdiem", "", 6555, 495),
        counter("Label5", "Số câu chưa  đúng :", 7140, 1695),
        counter("causai", "", 8835, 495),
    };
}

// Each call returns a new vector built from the constant table, so callers may change it.
std::vector<tk::Design> studyMachinery() { return {std::begin(kMachinery), std::end(kMachinery)}; }

// Every control name in the joined table is distinct, so placedAt always finds the intended
// control. A TickBoxLook varies only the banner's back colour and transparency and whether the
// music picture is visible.
std::vector<tk::Design> tickBoxStudyDesign(const TickBoxLook& look) {
    std::vector<tk::Design> all(std::begin(kTickBoxControls), std::end(kTickBoxControls));
    std::vector<tk::Design> ways = waysOutAndCounters(2415);
    all.insert(all.end(), ways.begin(), ways.end());
    all.push_back({.name = "Image1", .kind = Kind::Image, .pos = {10665, 540, 1095, 855}, .stretch = true});
    all.push_back({.name = "Imgdoinhac", .kind = Kind::Image, .pos = {10785, 480, 615, 795},
                   .visible = look.musicPictureVisible, .stretch = true,
                   .tooltip = "nhan vao de doi nhac hay nghe doc"});
    all.push_back({.name = "Label1", .kind = Kind::Label, .pos = {0, 7560, 11535, 375}, .caption = kBanner,
                   .font = {.size = 12, .bold = true}, .fore = 0x00400040, .back = look.bannerBack,
                   .backTransparent = look.bannerTransparent, .wordWrap = false});
    std::vector<tk::Design> machinery = studyMachinery();
    all.insert(all.end(), machinery.begin(), machinery.end());
    return all;
}

// Only the first control with a matching name is moved. A name with no control throws logic_error
// naming it, so a misspelt place fails when the layout is first built. The table is taken by value
// and returned changed.
std::vector<tk::Design> placedAt(std::vector<tk::Design> table, std::span<const Place> places) {
    for (const Place& place : places) {
        auto control = std::find_if(table.begin(), table.end(),
                                    [&](const Design& d) { return std::string_view(d.name) == place.name; });
        if (control == table.end()) throw std::logic_error(std::string("no control ") + place.name + " to place");
        control->pos = place.pos;
    }
    return table;
}

}  // namespace study
