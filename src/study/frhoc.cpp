#include "study/frhoc.h"

#include "bank/answer_key.h"
#include "shell/chonde.h"
#include "study/ontap.h"

namespace study {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kScreen = tk::kSysScrollBar;
constexpr tk::Font kFont{.size = 14.25, .bold = true};

const Design kControls[] = {
    {.name = "cauhoi", .kind = Kind::Image, .pos = {120, 120, 9030, 6870}, .border = true, .stretch = true},
    {.name = "dongho", .kind = Kind::Movie, .pos = {9180, 0, 1455, 1395}},
    {.name = "Label3", .kind = Kind::Label, .pos = {9360, 1560, 1215, 375}, .caption = "Câu số", .font = kFont,
     .backTransparent = true},
    {.name = "cautheosach", .kind = Kind::Label, .pos = {10710, 1350, 780, 690}, .caption = "1",
     .font = {.size = 21.75, .bold = true}, .fore = 0x00000080, .back = tk::kSysHighlightText,
     .align = tk::Align::Center, .border = true},
    {.name = "nhancauso", .kind = Kind::Label, .caption = "1", .visible = false},
    {.name = "tailieu", .kind = Kind::Label, .fore = 0x00800000, .back = 0x00E0E0E0, .visible = false},
    {.name = "dapanhoc", .kind = Kind::Label, .pos = {10800, 5880, 735, 420}, .font = {.size = 15.75, .bold = true},
     .fore = 0x00004000, .visible = false},
    {.name = "sodapa", .kind = Kind::Label, .back = 0x0000FFFF, .visible = false},
    {.name = "nhanhd2", .kind = Kind::Label, .pos = {9165, 2880, 2535, 495},
     .caption = "Chuyển câu :  Kich chuột hay ấn phím  Pageup-Pagedown", .font = {.size = 9.75, .bold = true},
     .visible = false},
    {.name = "nhanhd1", .kind = Kind::Label, .pos = {9240, 5280, 2415, 615},
     .caption = "Trả lời  : Ấn phím 1,2,3,4 -hoặc kích chuột vào ô đúng   Xem Kết quả : phím Enter ",
     .font = {.size = 9.75, .bold = true}, .visible = false},
    {.name = "thilai", .kind = Kind::Label, .pos = {9240, 6360, 2415, 495}, .caption = "Trở về ", .font = kFont,
     .back = kScreen, .align = tk::Align::Center, .border = true},
    {.name = "thoat", .kind = Kind::Label, .pos = {9240, 6960, 2415, 495}, .caption = "Thoát", .font = kFont,
     .back = kScreen, .align = tk::Align::Center, .border = true},
    {.name = "video", .kind = Kind::MediaPlayer, .visible = false},
    {.name = "napnhac", .kind = Kind::Label, .visible = false},
    {.name = "thoigian", .kind = Kind::Label, .visible = false},
};

const tk::FormDesign kForm{.caption = "ONTAP BO DE 450 CAU - THI LAI XE OTO B2", .width = 11775, .height = 7935,
                           .back = kScreen, .border = tk::Border::SizableToolWindow,
                           .start = tk::StartPosition::CenterScreen, .keyPreview = true};

}  // namespace

frhoc::frhoc(tk::Program& program) : StudyScreen(program, kName, kForm, kControls) {}

void frhoc::Form_Load() {
    ontap& menu = app.form<ontap>();
    tk::skipOnError([&] { cautheosach.Caption = tk::CStr(tk::Val(menu.socauhoi.Text())); },
                    [&] { if (tk::Val(cautheosach.Caption) == 0) cautheosach.Caption = "1"; },
                    [&] { mapPosition(); },
                    [&] { napdapanhoc(); },
                    [&] { pickFirstSong(); },
                    [&] { loadQuestionPicture(); },
                    [&] { dsnhac_Click(); },
                    [&] { showTimeOfDay(); },
                    [&] { nhanhd1.Visible = nhanhd2.Visible = true; },
                    [&] { menu.Hide(); },
                    [&] { dongho.setMovie(app.programFolder() + "\\image\\DONGHO.SWF"); });
}

// Only the book order exists in this edition's review menu; any other mode maps nothing.
void frhoc::mapPosition() {
    if (app.form<ontap>().tailieuon.Caption == "1") {
        tailieu.BackColor = tk::kSysScrollBar;
        theosach();
    }
}

void frhoc::theosach() { nhancauso.Caption = tk::CStr(tk::CInt(cautheosach.Caption)); }

void frhoc::napdapanhoc() {
    dapanhoc.Caption = "";
    sodapa.Caption = "";
    tk::skipOnError([&] {
        if (auto row = bank::bangdapan(tk::CInt(nhancauso.Caption))) {
            dapanhoc.Caption = std::string(row->code);
            sodapa.Caption = tk::CStr(row->options);
        }
    });
}

void frhoc::thilai_Click() {
    Close();
    app.close<ontap>();
    shell::backToMenu(app);
}

}  // namespace study
