#include "edition405/study405.h"

#include <string>

#include "bank/answer_key_405.h"
#include "bank/songs.h"
#include "bank/study_orders_405.h"
#include "edition405/study_start.h"
#include "shell/school_texts.h"
#include "toolkit/text.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kScreen = tk::kSysScrollBar;
constexpr tk::Color kLit = 0x00C0FFFF;
constexpr tk::Color kTyped = 0x00FFFFC0;
constexpr tk::Color kRight = 0x0000FF00;
constexpr tk::Color kWrong = 0x0000FFFF;
constexpr tk::Color kCleared = tk::kSysWindow;
constexpr tk::Font kFont{.size = 14.25, .bold = true};
constexpr tk::Font kSmall{.size = 9.75, .bold = true};
constexpr const char* kTitle = " THONG BAO CUA MAY TINH ";

const std::string kBanner = std::string(shell::school::kName) + " - Địa chỉ : " + shell::school::kAddress +
                            " - Điện thoại : " + shell::school::kPhone + " - " + shell::school::kSecondPhone + "   ";

Design inPanel(Design d) {
    d.container = "Picture2";
    return d;
}

// Both screens have these controls in these places; the quick-study screen adds `ghichu` and
// hides the time of day.
const Design kShared[] = {
    {.name = "tinhdiem", .kind = Kind::CommandButton, .pos = {9240, 3420, 2175, 495}, .caption = "Xem kết quả ",
     .font = kFont, .back = kScreen, .tabIndex = 0, .style = tk::ButtonStyle::Graphical,
     .tooltip = "KICH CHUOT VAO HAY NHAN  NUT ENTER"},
    {.name = "cauhoi", .kind = Kind::Image, .pos = {0, 0, 8985, 6870}, .border = true, .stretch = true},
    {.name = "DONGHO", .kind = Kind::Movie, .pos = {9180, 0, 1455, 1395}},
    {.name = "tailieu", .kind = Kind::Label, .pos = {10740, 120, 615, 375}, .back = 0x00E0E0E0},
    {.name = "Label3", .kind = Kind::Label, .pos = {9240, 1620, 1215, 375}, .caption = "Câu số", .font = kFont,
     .backTransparent = true},
    {.name = "cautheosach", .kind = Kind::Label, .pos = {10440, 1440, 1020, 615}, .caption = "1",
     .font = {.size = 21.75, .bold = true}, .fore = 0x00000080, .back = tk::kSysHighlightText,
     .align = tk::Align::Center, .border = true},
    {.name = "nhancauso", .kind = Kind::Label, .caption = "1", .visible = false},
    {.name = "nutlui", .kind = Kind::PictureBox, .pos = {9360, 2160, 825, 675}, .back = kScreen,
     .tooltip = "NHAN NUT PAGE UP", .picture = "\\image\\lui1.BMP"},
    {.name = "nuttien", .kind = Kind::PictureBox, .pos = {10560, 2160, 825, 675}, .back = kScreen,
     .tooltip = "NHAN NUT PAGE DOWN", .picture = "\\image\\tien1.BMP"},
    {.name = "nhanhd2", .kind = Kind::Label, .pos = {9165, 2880, 2295, 495},
     .caption = "Chuyển câu :  Kich chuột hay ấn Pageup-Pagedown", .font = kSmall, .visible = false},
    {.name = "Picture2", .kind = Kind::PictureBox, .pos = {9240, 3960, 2175, 2295}, .back = kScreen,
     .enabled = false},
    inPanel({.name = "Label4", .kind = Kind::Label, .pos = {60, 120, 1095, 375}, .caption = "Trả lời ",
             .font = kFont, .backTransparent = true}),
    inPanel({.name = "traloi", .kind = Kind::Label, .pos = {1260, 0, 735, 555}, .font = {.size = 20.25, .bold = true},
             .fore = 0x00FF0000, .back = tk::kSysButtonHighlight, .align = tk::Align::Center}),
    inPanel({.name = "nhandung", .kind = Kind::Label, .pos = {60, 600, 2055, 495}, .caption = "Đúng ",
             .font = {.size = 20.25, .bold = true}, .fore = 0x00800000, .backTransparent = true, .visible = false}),
    inPanel({.name = "nhansai", .kind = Kind::Label, .pos = {60, 600, 2055, 495}, .caption = "Chưa đúng !",
             .font = kFont, .fore = 0x000040C0, .backTransparent = true, .visible = false}),
    inPanel({.name = "lbldapan", .kind = Kind::Label, .pos = {60, 1200, 1455, 375}, .caption = "Đáp án đúng :",
             .font = kSmall, .backTransparent = true, .visible = false}),
    inPanel({.name = "dapanhoc", .kind = Kind::Label, .pos = {1560, 1080, 495, 495},
             .font = {.size = 21.75, .bold = true}, .fore = 0x000000C0, .backTransparent = true, .visible = false}),
    // The key help stands over the feedback, which no check shows before the first key hides it.
    inPanel({.name = "nhanhd1", .kind = Kind::Label, .pos = {0, 600, 2175, 1335},
             .caption = "Trả lời  : Ấn phím 1,2,3,4 - Kết quả : phím Enter  -Chuyển câu :  Phím   Page up hay Pagedown ",
             .font = kSmall, .fore = 0x00000080, .back = kLit, .visible = false}),
    {.name = "sodapa", .kind = Kind::Label, .visible = false},
    {.name = "thilai", .kind = Kind::Label, .pos = {9240, 6330, 2175, 495}, .caption = "Trở về ", .font = kFont,
     .back = kScreen, .align = tk::Align::Center, .border = true},
    {.name = "thoat", .kind = Kind::Label, .pos = {9240, 6870, 2175, 495}, .caption = "Thoát", .font = kFont,
     .back = kScreen, .align = tk::Align::Center, .border = true},
    {.name = "Label6", .kind = Kind::Label, .pos = {120, 6900, 1935, 255}, .caption = "Số câu đã trả lời : ",
     .font = kSmall, .backTransparent = true},
    {.name = "demcaulam", .kind = Kind::Label, .pos = {2055, 6900, 495, 255}, .caption = "0", .font = kSmall,
     .fore = 0x000000C0, .backTransparent = true},
    {.name = "Label2", .kind = Kind::Label, .pos = {2760, 6900, 1455, 255}, .caption = "Số câu đúng :",
     .font = kSmall, .backTransparent = true},
    {.name = "tongdiem", .kind = Kind::Label, .pos = {4215, 6900, 495, 255}, .font = kSmall, .fore = 0x000000C0,
     .backTransparent = true},
    {.name = "Label5", .kind = Kind::Label, .pos = {4920, 6900, 1935, 255}, .caption = "Số câu chưa  đúng :",
     .font = kSmall, .backTransparent = true},
    {.name = "causai", .kind = Kind::Label, .pos = {6855, 6900, 495, 255}, .font = kSmall, .fore = 0x000000C0,
     .backTransparent = true},
    {.name = "Label7", .kind = Kind::Label, .pos = {120, 7140, 2295, 255}, .caption = "Nhấn nút ESC để thoát",
     .font = kSmall, .backTransparent = true},
    {.name = "Label1", .kind = Kind::Label, .pos = {0, 7395, 11544, 369}, .caption = kBanner.c_str(),
     .font = {.size = 12, .bold = true}, .fore = 0x00400040, .wordWrap = false},
    {.name = "napnhac", .kind = Kind::Label, .visible = false},
    {.name = "tgnhac", .kind = Kind::Label, .visible = false},
    {.name = "tgnhac2", .kind = Kind::Label, .visible = false},
    {.name = "video", .kind = Kind::MediaPlayer, .visible = false},
    {.name = "video2", .kind = Kind::MediaPlayer, .visible = false},
    {.name = "Line1", .kind = Kind::Line, .visible = false, .borderWidth = 5},
    {.name = "Line2", .kind = Kind::Line, .visible = false, .borderWidth = 5},
    {.name = "Line3", .kind = Kind::Line, .visible = false, .borderWidth = 5},
    {.name = "Line4", .kind = Kind::Line, .visible = false, .borderWidth = 5},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 1000},
    {.name = "chaychu", .kind = Kind::Timer, .interval = 120},
};

std::vector<Design> withExtras(std::initializer_list<Design> extras) {
    std::vector<Design> rows(std::begin(kShared), std::end(kShared));
    rows.insert(rows.end(), extras);
    return rows;
}

const std::vector<Design> kStudyControls = withExtras({
    {.name = "thoigian", .kind = Kind::Label, .pos = {2520, 7140, 1455, 255}, .font = kSmall, .fore = 0x00800000,
     .backTransparent = true},
});

const std::vector<Design> kQuickControls = withExtras({
    {.name = "thoigian", .kind = Kind::Label, .pos = {2520, 7140, 1455, 255}, .font = kSmall, .visible = false},
    {.name = "ghichu", .kind = Kind::Image, .pos = {0, 3795, 9075, 3075}, .visible = false},
});

const tk::FormDesign kForm{.caption = "ONTAP", .width = 11544, .height = 7764, .back = kScreen,
                           .border = tk::Border::SizableToolWindow, .start = tk::StartPosition::CenterScreen,
                           .keyPreview = true};

std::optional<int> schoolOrder(int position) { return bank::theotailieu405(position); }
std::optional<int> quickOrder(int position) { return bank::thutuhocnhanh405(position); }

}  // namespace

const Study405Setup kFrhoc405{.name = "frhoc", .controls = kStudyControls, .ownOrder = schoolOrder, .ring = kBankSize,
                              .movesFollowTheMenu = true, .answerPictures = "\\image\\image2\\",
                              .answerPictureOnlyWhenWrong = false, .leavingClosesTheMenu = true};
const Study405Setup kDayluat405{.name = "dayluat", .controls = kQuickControls, .ownOrder = quickOrder, .ring = bank::kQuickStudy405Size,
                                .movesFollowTheMenu = false, .answerPictures = "\\image\\hinhanh\\",
                                .answerPictureOnlyWhenWrong = true, .leavingClosesTheMenu = false};

StudyScreen405::StudyScreen405(tk::Program& program, const Study405Setup& s)
    : StudyScreen(program, s.name, kForm, s.controls), setup(s) {
    nutlui.Click = [this] { nutlui_Click(); };
    nuttien.Click = [this] { nuttien_Click(); };
    tinhdiem.Click = [this] { tinhdiem_Click(); };
    tinhdiem.KeyDown = [this](int& key, int) {
        if (key == tk::kKeyPageUp) nutlui_Click();
        if (key == tk::kKeyPageDown) nuttien_Click();
    };
    tinhdiem.GotFocus = [this] { tinhdiem.BackColor = kLit; };
    tinhdiem.LostFocus = [this] { tinhdiem.BackColor = tk::kSysInactiveTitleText; };
    nutlui.MouseMove = [this](int, int, double, double) { nutlui.LoadPicture("\\image\\lui1b.BMP"); };
    nuttien.MouseMove = [this](int, int, double, double) { nuttien.LoadPicture("\\image\\tien1b.BMP"); };
    for (tk::Control* c : {&tinhdiem, &thilai, &thoat})
        c->MouseMove = [c](int, int, double, double) { c->BackColor = kLit; };
    Timer1.TimerTick = [this] { Timer1_Timer(); };
    chaychu.TimerTick = [this] { Label1.Caption = tk::utf8RotateLeft(Label1.Caption); };
}

namespace {

// Reading the review menu creates it when it is not loaded.
tk::Form& reviewMenu(tk::Program& app) { return app.form("ontap"); }

}  // namespace

void StudyScreen405::Form_Load() {
    tk::Form& menu = reviewMenu(app);
    std::string mode = menu.ctl("tailieuon").Caption;
    int size = mode == "2" ? setup.ring : kBankSize;
    tk::skipOnError([&] { cautheosach.Caption = tk::CStr(studyStart(menu.ctl("socauhoi").Text(), size)); },
                    [&] { mapPosition(mode); },
                    [&] { napdapanhoc(); },
                    [&] { pickFirstSong(); },
                    [&] { loadQuestionPicture(); },
                    [&] { dsnhac_Click(); },
                    [&] { tongdiem.Caption = "0"; },
                    [&] { showTimeOfDay(); },
                    [&] { nhanhd1.Visible = nhanhd2.Visible = true; },
                    [&] { menu.Hide(); },
                    [&] { DONGHO.setMovie(app.programFolder() + "\\image\\DONGHO.SWF"); });
}

// "1" the book's order, "2" the screen's own; any other mode maps nothing.
void StudyScreen405::mapPosition(const std::string& mode) {
    if (mode == "1") {
        tailieu.BackColor = kScreen;
        theosach();
    } else if (mode == "2") {
        tailieu.BackColor = kLit;
        auto question = setup.ownOrder(tk::CInt(cautheosach.Caption));
        nhancauso.Caption = question ? tk::CStr(*question) : "";
    }
}

void StudyScreen405::theosach() { nhancauso.Caption = tk::CStr(tk::CInt(cautheosach.Caption)); }

// A question without a row leaves both empty: "3" and "4" are then refused.
void StudyScreen405::napdapanhoc() {
    dapanhoc.Caption = "";
    sodapa.Caption = "";
    tk::skipOnError([&] {
        if (auto row = bank::bangdapan405(tk::CInt(nhancauso.Caption))) {
            dapanhoc.Caption = tk::CStr(row->option);
            sodapa.Caption = tk::CStr(row->options);
        }
    });
}

void StudyScreen405::nutlui_Click() { move(-1); }
void StudyScreen405::nuttien_Click() { move(+1); }

// Moves run round the ring, so that every position shown names a question.
void StudyScreen405::move(int step) {
    tk::skipOnError(
        [&] {
            int position = tk::CInt(cautheosach.Caption) + step;
            if (position < 1 || position > setup.ring) position = step > 0 ? 1 : setup.ring;
            cautheosach.Caption = tk::CStr(position);
        },
        [&] {
            if (setup.movesFollowTheMenu) return mapPosition(reviewMenu(app).ctl("tailieuon").Caption);
            auto question = setup.ownOrder(tk::CInt(cautheosach.Caption));
            nhancauso.Caption = question ? tk::CStr(*question) : "";
        },
        [&] {
            cauhoi.setPicture({});
            loadQuestionPicture();
        },
        [&] { napdapanhoc(); },
        [&] {
            for (tk::Control* c : {&nhanhd2, &nhandung, &nhansai, &dapanhoc, &lbldapan}) c->Visible = false;
            traloi.Caption = "";
            traloi.BackColor = kCleared;
        },
        [&] {
            nutlui.BorderStyle = step < 0;
            nuttien.BorderStyle = step > 0;
        },
        [&] { tinhdiem.SetFocus(); });
}

void StudyScreen405::Form_KeyPress(int& keyAscii) {
    tk::skipOnError([&] { nhanhd1.Visible = false; });
    switch (keyAscii) {
        case tk::kKeyReturn: {
            // A check button that already has the focus takes Enter as its click.
            bool onCheck = ActiveControl() == &tinhdiem;
            tk::skipOnError([&] { tinhdiem.SetFocus(); });
            if (onCheck) return;
            break;
        }
        case tk::kKeyEscape:
            if (app.MsgBox(" BAN MUON KET THUC ?  ", 33, kTitle) != 1) return;
            leave();
            break;
        case '1': case '2': case '3': case '4':
            answer(keyAscii - '0');
            break;
        default:
            break;
    }
    keyAscii = 0;
}

// A digit beyond the question's options is refused with a sound; it also clears the answer.
void StudyScreen405::answer(int digit) {
    tk::skipOnError([&] { traloi.Caption = tk::CStr(digit); },
                    [&] { traloi.BackColor = kTyped; },
                    [&] { tinhdiem.SetFocus(); });
    if (digit < 3) return;
    if (tk::Val(sodapa.Caption) < tk::Val(traloi.Caption)) {
        traloi.Caption = "";
        tk::skipOnError([&] { video2.setURL(app.programFolder() + "\\audio\\sai.wav"); });
    }
}

void StudyScreen405::tinhdiem_Click() {
    tk::skipOnError([&] { demcaulam.Caption = tk::CStr(tk::CInt(demcaulam.Caption) + 1); });
    if (traloi.Caption.empty()) {
        tk::skipOnError([&] {
            app.MsgBox(" ban chua tra loi cau hoi - nhan so 1->4 tren ban phim de tra loi ", 6, kTitle);
        });
        return;
    }
    auto showAnswerPicture = [&] {
        cauhoi.LoadPicture(std::string(setup.answerPictures) + nhancauso.Caption + ".jpg");
    };
    tk::skipOnError([&] { napdapanhoc(); },
                    [&] { if (!setup.answerPictureOnlyWhenWrong) showAnswerPicture(); });
    bool right = traloi.Caption == dapanhoc.Caption;
    if (right) {
        tk::skipOnError(
            [&] {
                nhandung.Visible = true;
                nhansai.Visible = lbldapan.Visible = dapanhoc.Visible = false;
            },
            [&] { tongdiem.Caption = tk::CStr(tk::CInt(tongdiem.Caption) + 1); },
            [&] { traloi.BackColor = kRight; });
    } else {
        tk::skipOnError(
            [&] {
                nhandung.Visible = false;
                nhansai.Visible = dapanhoc.Visible = lbldapan.Visible = true;
                traloi.BackColor = kWrong;
            },
            [&] { if (setup.answerPictureOnlyWhenWrong) showAnswerPicture(); });
    }
    tk::skipOnError(
        [&] { causai.Caption = tk::CStr(tk::CInt(demcaulam.Caption) - tk::CInt(tongdiem.Caption)); });
}

void StudyScreen405::thilai_Click() { leave(); }

// The main menu restarts its advertisement itself when it comes to the front.
void StudyScreen405::leave() {
    Close();
    if (setup.leavingClosesTheMenu) app.close("ontap");
    app.form("chonde").Show();
}

// Song 24 is followed by song 2: the count goes on from 1.
void StudyScreen405::dsnhac_Click() {
    tk::skipOnError([&] { StudyScreen::dsnhac_Click(); },
                    [&] {
                        auto seconds = bank::bangnhac(tk::CInt(napnhac.Caption));
                        tgnhac.Caption = seconds ? tk::CStr(*seconds) : "";
                        if (napnhac.Caption == "24") napnhac.Caption = "1";
                    },
                    [&] { Timer1.setEnabled(true); },
                    [&] { tgnhac2.Caption = "0"; });
}

void StudyScreen405::Timer1_Timer() {
    tgnhac2.Caption = tk::CStr(tk::Val(tgnhac2.Caption) + 1);
    if (tk::Val(tgnhac.Caption) == tk::Val(tgnhac2.Caption)) {
        napnhac.Caption = tk::CStr(tk::Val(napnhac.Caption) + 1);
        dsnhac_Click();
    }
    showTimeOfDay();
}

void StudyScreen405::Form_MouseMove(int, int, double, double) {
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) ctl(line).Visible = false;
    tk::skipOnError([&] { nutlui.LoadPicture("\\image\\lui1.BMP"); },
                    [&] { nuttien.LoadPicture("\\image\\tien1.BMP"); });
    for (tk::Control* c : {&thilai, &tinhdiem, &thoat}) c->BackColor = kScreen;
}

}  // namespace edition405
