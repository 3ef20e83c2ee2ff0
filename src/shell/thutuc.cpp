/*
 * Builds the registration-procedures page from an edition's Page, which holds the form design, the
 * control table and the road back to the menu. The 450 table puts two buttons in Picture1 and a
 * column of course labels inside Shape1. It also has the Fthutuc frame, which holds the
 * conditions, the documents and the place to register over a stretched map. Cmdthutuc makes that
 * frame visible, and Cmdthoat follows the Page's road back and closes the page. Both buttons get
 * hover colours, which a move over Picture1 clears.
 */
#include "shell/thutuc.h"

#include <string>

#include "shell/chonde.h"
#include "shell/design_pictures.h"
#include "shell/school_texts.h"

namespace shell {

namespace {

using tk::Design;
using tk::Kind;

constexpr tk::Color kPage = 0x00FFC0C0;
constexpr tk::Color kButtonHover = tk::kSysInfoBackground;
constexpr tk::Color kButtonRest = tk::kSysInactiveTitleText;
constexpr tk::Color kText = 0x00800000;
constexpr tk::Color kHeading = 0x000040C0;
constexpr tk::Font kSmall{.size = 11.25, .bold = true};
constexpr tk::Font kLarge{.size = 12, .bold = true};

// Defined above kControls, so within this file it is built first. Label2 stores only the pointer
// from c_str(), so this string must outlive the table.
const std::string kWhereToRegister = std::string(school::kName) + " - " + school::kAddress +
                                     " - ĐT : " + school::kPhone + " - " + school::kSecondPhone;

// A line of the procedures frame.
Design item(const char* name, tk::Rect pos, const char* text, const tk::Font& font, tk::Color fore) {
    // Every item sits in Fthutuc on the button-highlight background, so each line varies only in
    // name, position, text, font and colour.
    return {.name = name, .kind = Kind::Label, .pos = pos, .caption = text, .font = font, .fore = fore,
            .back = tk::kSysButtonHighlight, .container = "Fthutuc"};
}

// The tab order puts "Trở về" (1) before "Thủ tục hồ sơ" (2), the reverse of their order in this
// table.
const Design kControls[] = {
    {.name = "Picture1", .kind = Kind::PictureBox, .pos = {120, 0, 2256, 2172}, .back = kPage, .tabIndex = 0},
    {.name = "Cmdthutuc", .kind = Kind::CommandButton, .pos = {240, 210, 1875, 495}, .caption = "Thủ tục hồ sơ ",
     .font = kSmall, .back = 0x00FFFFC0, .tabIndex = 2, .container = "Picture1", .style = tk::ButtonStyle::Graphical},
    {.name = "Cmdthoat", .kind = Kind::CommandButton, .pos = {240, 1200, 1860, 495}, .caption = "Trở về",
     .font = kSmall, .back = 0x00C0FFC0, .tabIndex = 1, .container = "Picture1", .style = tk::ButtonStyle::Graphical},
    {.name = "Shape1", .kind = Kind::Shape, .pos = {135, 2295, 2115, 6120}, .fore = tk::kBlack,
     .backTransparent = true},
    {.name = "Label41", .kind = Kind::Label, .pos = {225, 2520, 1920, 1050},
     .caption = "Thường xuyên tổ chức  các khóa đào tạo  lái xe các hạng :", .font = kSmall, .fore = 0x000000C0,
     .back = 0x00C0C0C0, .align = tk::Align::Center},
    {.name = "Label56", .kind = Kind::Label, .pos = {225, 3735, 1920, 615}, .caption = "LÁI XE  HẠNG B1 , B2 , C",
     .font = kSmall, .fore = kText, .back = tk::kWhite, .align = tk::Align::Center},
    {.name = "Label57", .kind = Kind::Label, .pos = {225, 4635, 1920, 465}, .caption = "LÁI XE HẠNG A1",
     .font = kSmall, .fore = 0x00000040, .back = kPage, .align = tk::Align::Center},
    {.name = "Label4", .kind = Kind::Label, .pos = {180, 5580, 1965, 705},
     .caption = "Thực hành trên các xe Đời mới          ", .font = kSmall, .fore = kText, .back = tk::kWhite,
     .align = tk::Align::Center},
    {.name = "Fthutuc", .kind = Kind::Frame, .pos = {2385, 0, 9252, 8430}, .caption = "Thủ tục hồ sơ  học lái xe ô tô ",
     .font = {.size = 14.25, .bold = true}, .fore = 0x000000FF, .back = tk::kSysHighlightText},
    item("Label52", {360, 450, 1695, 330}, "1- ĐIỀU KIỆN ", kLarge, kHeading),
    item("Label51", {2295, 450, 6915, 330}, "Tuổi : Hạng A1,A3,A4,B2 - 18 tuổi ; Hạng C : 21 tuổi", kSmall, kText),
    item("Label50", {360, 810, 2325, 330}, "2- HỒ SƠ ", kLarge, kHeading),
    item("Label49", {225, 1125, 2850, 330}, " - 1 đơn xin thi ( theo mẫu )", kSmall, kText),
    item("Label48", {225, 1395, 7995, 645},
         "- 1 Giấy khám sức khoẻ  do phòng khám đa khoa, Trung tâm y tế xác nhận đủ sức khoẻ lái  xe ô tô hạng B2",
         kSmall, kText),
    item("Label47", {225, 2025, 7995, 330}, "- 10 tấm hình 3x4 ", kSmall, kText),
    item("Label46", {180, 2295, 7995, 330}, "- 1 Giấy pho to CMND - ( Khi đi thi phải mang theo bản chính )", kSmall,
         kText),
    item("Label43", {270, 2655, 2325, 330}, "3-NƠI ĐĂNG KÝ :", kLarge, kHeading),
    // The map lies beneath the two labels laid over it.
    {.name = "Image1", .kind = Kind::Image, .pos = {-1305, 3015, 10860, 8535}, .container = "Fthutuc",
     .stretch = true},
    {.name = "Label2", .kind = Kind::Label, .pos = {-45, 3015, 9360, 855}, .caption = kWhereToRegister.c_str(),
     .font = kLarge, .fore = 0x00C00000, .back = 0x0080C0FF, .container = "Fthutuc", .align = tk::Align::Center},
    {.name = "Label1", .kind = Kind::Label, .pos = {5445, 7785, 2370, 960}, .caption = school::kName, .font = kSmall,
     .fore = kText, .back = 0x00C0C000, .container = "Fthutuc", .align = tk::Align::Center},
};

// The only Page defined here; the one-argument constructor builds from it.
const thutuc::Page k450{
    .form = {.caption = "Thu tuc ho so thi ", .width = 11655, .height = 8430, .back = kPage,
             .start = tk::StartPosition::SystemDefault},
    .controls = kControls,
    .back = backToMenu,
};

}  // namespace

// Delegates to the Page constructor and then sets the map, which the Design table cannot carry. A
// page built straight from another Page gets no picture from this step.
thutuc::thutuc(tk::Program& program) : thutuc(program, k450) { ctl("Image1").setPicture(pictures::schoolMap()); }

thutuc::thutuc(tk::Program& program, const Page& page)
    : Form(program, kName, page.form, page.controls), back_(page.back) {
    Cmdthutuc.Click = [this] { Cmdthutuc_Click(); };
    Cmdthoat.Click = [this] { Cmdthoat_Click(); };
    mausang.add(Cmdthoat, kButtonHover, kButtonRest);
    mausang.add(Cmdthutuc, kButtonHover, kButtonRest);
    // Picture1 is the buttons' container, so a move over its empty space means the pointer has
    // left both buttons.
    Picture1.MouseMove = [this](int, int, double, double) { mausang.reset(); };
}

void thutuc::Cmdthutuc_Click() { Fthutuc.Visible = true; }

void thutuc::Cmdthoat_Click() {
    // The road back runs with the program before this page closes.
    back_(app);
    Close();
}

}  // namespace shell
