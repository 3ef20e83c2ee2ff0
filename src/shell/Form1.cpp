/*
 * Builds the about screen from a Page: aboutForm supplies the window and aboutControls the
 * controls, with the page's title, completion line and quick-study visibility filled in. The
 * constructor puts drawn pictures on the two images, wires the click handlers, and hands both
 * image-and-lines groups to the hover helper. Escape and the back arrow run the page's way back to
 * the menu and then close the screen. The stop sign plays a click and ends the program. The
 * quick-study button opens the password screen instead of the menu.
 */
#include "shell/Form1.h"

#include <string>
#include <vector>

#include "shell/chonde.h"
#include "shell/design_pictures.h"
#include "shell/password.h"
#include "shell/school_texts.h"

namespace shell {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Font kFont{.size = 12, .bold = true};

// Captions take c_str() pointers to these namespace-scope strings, so the strings live for the
// whole run.
const std::string kCredit = std::string("Chương trình do ") + school::kMaker + " - " + school::kName + " thực hiện";
const std::string kPhoneLine = std::string("Điện thoại  :  ") + school::kPhone;
const std::string kMailLine = std::string("Email  :  ") + school::kMail;

// Each line starts hidden. Form1.h gives the lines to FramedButtons in groups of four, together
// with an image.
Design line(const char* name, tk::Color colour) {
    return {.name = name, .kind = Kind::Line, .fore = colour, .visible = false, .borderWidth = 4};
}

// The names here must match the ctl() lookups in Form1.h. The page fills Label7's caption and
// whether the "hocmeo" button shows.
std::vector<Design> aboutControls(const Form1::Page& page) {
    return {
        {.name = "Label3", .kind = Kind::Label, .pos = {990, 945, 5865, 795}, .caption = kCredit.c_str(), .font = kFont,
         .fore = 0x00800000, .back = tk::kSysHighlightText},
        {.name = "Label2", .kind = Kind::Label, .pos = {990, 1800, 4995, 390},
         .caption = "Nếu có gì thắc mắc , góp ý  xin liên hệ  : ", .font = kFont, .fore = 0x00C00000,
         .back = tk::kSysHighlightText},
        {.name = "Label5", .kind = Kind::Label, .pos = {945, 2295, 4155, 390}, .caption = kPhoneLine.c_str(),
         .font = kFont, .fore = 0x00FF0000, .back = tk::kSysButtonHighlight},
        {.name = "Label6", .kind = Kind::Label, .pos = {945, 2790, 4155, 390}, .caption = kMailLine.c_str(),
         .font = kFont, .fore = 0x00C00000, .back = tk::kSysHighlightText},
        {.name = "Label4", .kind = Kind::Label, .pos = {1560, 3360, 4152, 396}, .caption = "Rất mong được sự góp ý của các bạn ",
         .font = kFont, .fore = 0x00004080, .back = tk::kSysHighlightText},
        {.name = "Label7", .kind = Kind::Label, .pos = {3960, 4560, 4308, 288}, .caption = page.finished,
         .font = kFont, .fore = 0x00004080, .back = tk::kSysHighlightText},
        {.name = "imgve", .kind = Kind::Image, .pos = {915, 3345, 450, 540}},
        {.name = "imgve2", .kind = Kind::Image, .pos = {5880, 3240, 480, 480}},
        {.name = "hocmeo", .kind = Kind::CommandButton, .pos = {5880, 240, 2295, 615}, .caption = "Học nhanh",
         .font = {.size = 14.25}, .back = 0x0080C0FF, .visible = page.quickStudyShown, .style = tk::ButtonStyle::Graphical},
        line("Line1", tk::kSysWindowText),
        line("Line2", tk::kSysWindowText),
        line("Line3", tk::kSysInactiveBorder),
        line("Line4", tk::kSysWindowText),
        line("Line5", tk::kSysInactiveBorder),
        line("Line6", tk::kSysWindowText),
        line("Line7", tk::kSysActiveBorder),
        line("Line8", tk::kSysActiveBorder),
        {.name = "video", .kind = Kind::MediaPlayer, .visible = false},
    };
}

// keyPreview is set so that Form_KeyPress receives Escape.
tk::FormDesign aboutForm(const Form1::Page& page) {
    return {.caption = page.title, .width = 8325, .height = 5055, .back = tk::kWhite,
            .start = tk::StartPosition::CenterScreen, .keyPreview = true};
}

}  // namespace

// The default page: the quick-study button is hidden, and going back shows the menu through
// backToMenu.
const Form1::Page Form1::k450{.title = "Chuong trinh thi trac nghiem lai xe  ", .finished = "Tháng 01 năm 2025",
                              .quickStudyShown = false, .back = backToMenu};

// Only the way back is kept from the page after construction. Title and finished are read while
// the designs are built.
Form1::Form1(tk::Program& program, const Page& page)
    : Form(program, kName, aboutForm(page), aboutControls(page)), back_(page.back) {
    imgve.setPicture(pictures::greenBackArrow());
    imgve2.setPicture(pictures::stopSign());
    imgve.Click = [this] { imgve_Click(); };
    imgve2.Click = [this] { imgve2_Click(); };
    hocmeo.Click = [this] { hocmeo_Click(); };
    // Both images get hover framing. Form_MouseMove resets it.
    mausang.addFramed(backFrame);
    mausang.addFramed(quit);
}

// Keys other than Escape are ignored. The menu is shown before this screen closes.
void Form1::Form_KeyPress(int& key) {
    if (key != tk::kKeyEscape) return;
    back_(app);
    Close();
}

// The hidden media player plays nut.wav from the audio folder beside the program.
void Form1::playClick() { video.setURL(app.programFolder() + "\\audio\\nut.wav"); }

// The menu is shown and the click sound starts before this screen closes.
void Form1::imgve_Click() {
    back_(app);
    playClick();
    Close();
}

// The click sound is started, then the program ends.
void Form1::imgve2_Click() {
    playClick();
    app.end();
}

// The password screen is opened by its registered name. The way back is not run, so the menu stays
// as it was.
void Form1::hocmeo_Click() {
    app.form(password::kName).Show();
    Close();
}

// Moving over the bare form clears whatever highlight the hover helper has set.
void Form1::Form_MouseMove(int, int, double, double) { mausang.reset(); }

}  // namespace shell
