#include "study/dayluat.h"

#include "shell/chonde.h"
#include "study/ontap.h"

namespace study {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kScreen = tk::kSysScrollBar;
constexpr tk::Font kFont{.size = 14.25, .bold = true};

// `nhancauso` starts on question 15, the first of the quick-study order.
const Design kControls[] = {
    {.name = "cauhoi", .kind = Kind::Image, .pos = {120, 120, 9030, 6870}, .border = true, .stretch = true},
    {.name = "Label3", .kind = Kind::Label, .pos = {9360, 1560, 1215, 375}, .caption = "Câu số", .font = kFont,
     .backTransparent = true},
    {.name = "cautheosach", .kind = Kind::Label, .pos = {10710, 1350, 780, 690}, .caption = "1",
     .font = {.size = 21.75, .bold = true}, .fore = 0x00000080, .back = tk::kSysHighlightText,
     .align = tk::Align::Center, .border = true},
    {.name = "nhancauso", .kind = Kind::Label, .caption = "15", .visible = false},
    {.name = "dapanhoc", .kind = Kind::Label, .pos = {10800, 5880, 735, 495}, .font = {.size = 21.75, .bold = true},
     .fore = 0x000000C0, .visible = false},
    {.name = "sodapa", .kind = Kind::Label, .back = 0x0000FFFF, .visible = false},
    {.name = "nhanhd2", .kind = Kind::Label, .pos = {9165, 2880, 2535, 495},
     .caption = "Chuyển câu :  Kich chuột hay ấn Pageup-Pagedown", .font = {.size = 9.75, .bold = true},
     .visible = false},
    {.name = "nhanhd1", .kind = Kind::Label, .pos = {9240, 5280, 2175, 735},
     .caption = "Trả lời  : Ấn phím 1,2,3,4 - Kết quả : phím Enter  -Chuyển câu :  Phím   Page up hay Pagedown ",
     .font = {.size = 9.75, .bold = true}, .back = 0x00C0FFFF, .visible = false},
    {.name = "thilai", .kind = Kind::Label, .pos = {9240, 6360, 2175, 495}, .caption = "Trở về ", .font = kFont,
     .back = kScreen, .align = tk::Align::Center, .border = true},
    {.name = "thoat", .kind = Kind::Label, .pos = {9240, 6960, 2175, 495}, .caption = "Thoát", .font = kFont,
     .back = kScreen, .align = tk::Align::Center, .border = true},
    {.name = "video", .kind = Kind::MediaPlayer, .visible = false},
    {.name = "napnhac", .kind = Kind::Label, .visible = false},
    {.name = "thoigian", .kind = Kind::Label, .visible = false},
};

const tk::FormDesign kForm{.caption = "ONTAP", .width = 11550, .height = 7770, .back = kScreen,
                           .start = tk::StartPosition::CenterScreen, .keyPreview = true};

}  // namespace

dayluat::dayluat(tk::Program& program) : StudyScreen(program, kName, kForm, kControls) {}

void dayluat::Form_Load() {
    tk::skipOnError([&] { cautheosach.Caption = "1"; },
                    [&] { pickFirstSong(); },
                    [&] { loadQuestionPicture(); },
                    [&] { dsnhac_Click(); },
                    [&] { showTimeOfDay(); },
                    [&] { nhanhd1.Visible = nhanhd2.Visible = true; },
                    [&] { app.form<ontap>().Hide(); });
}

// The review menu stays loaded, hidden, as this screen found or made it.
void dayluat::thilai_Click() {
    Close();
    shell::backToMenu(app);
}

}  // namespace study
