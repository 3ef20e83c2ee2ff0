/*
 * Builds this edition's data for screens whose code lives in the shell: the login backdrop, the
 * about page, the practical exam, the gate and the procedures page. Each is registered with a
 * factory that passes that data on, and every way back points at showMenu. The procedures page is
 * laid out here in full: a left column holds two buttons, the school's name and a boxed list of
 * courses, and a right frame lists conditions, papers and places to register. The start-question
 * and background screens need no data and are registered by type.
 */
#include "edition405/side_screens.h"

#include <memory>
#include <string>

#include "edition405/menu_road.h"
#include "shell/Form1.h"
#include "shell/THITHUCHANH.h"
#include "shell/design_pictures.h"
#include "shell/nen.h"
#include "shell/nhapbaodanh1.h"
#include "shell/password.h"
#include "shell/school_texts.h"
#include "shell/socau.h"
#include "shell/thutuc.h"

namespace edition405 {

namespace {

using tk::Design;
using tk::Kind;

// The backdrop and the practical exam both use this as their window caption.
constexpr const char* kTitle = "Chuong trinh thi trac nghiem lai xe oto ";

// The backdrop window opens maximized and disabled over a paper texture, with `text2` named as its
// first box.
const shell::nhapbaodanh1::Backdrop kBackdrop{
    .form = {.caption = kTitle, .maximized = true, .enabled = false},
    .picture = shell::pictures::paperTexture,
    .firstBox = "text2",
};

const shell::Form1::Page kAbout{.title = "Chuong trinh thi trac nghiem lai xe  oto ",
                                .finished = "Ngày hoàn thành  : 26/8/2009", .quickStudyShown = true,
                                .back = showMenu};

const shell::THITHUCHANH::Layout kPracticalExam{
    .form = {.caption = kTitle, .width = 9864, .height = 8484, .back = 0x00C0E0FF, .border = tk::Border::FixedSingle,
             .start = tk::StartPosition::CenterScreen},
    .controls = shell::THITHUCHANH::controls({240, 120, 9372, 8172}, 0, {0, 0, 900, 732}, 1),
    .back = showMenu,
};

// "Vào Học nhanh" has no action in this edition.
const shell::password::Gate kGate{.back = showMenu, .quickStudy = nullptr};

constexpr tk::Color kPage = 0x00FFC0C0;
constexpr tk::Color kText = 0x00800000;
constexpr tk::Color kHeading = 0x000040C0;
constexpr tk::Font kSmall{.size = 11.25, .bold = true};
constexpr tk::Font kLarge{.size = 12, .bold = true};

// These are kept as static strings because their c_str() pointers are stored as captions in
// kProceduresControls. Both are defined above that table, so they are built first; temporaries in
// their place would leave the captions dangling.
const std::string kWhereToRegister = std::string(shell::school::kName) + " - " + shell::school::kAddress +
                                     " - ĐT : " + shell::school::kPhone + " - " + shell::school::kSecondPhone;
const std::string kOtherSchool = std::string("Trường dạy lái xe Mẫu Hai - Số 2 đường Mẫu, thành phố Mẫu") +
                                 " - Trung tâm sát hạch lái xe Mẫu";

// Every text of the procedures frame goes through here, so each one sits in Fthutuc on the same
// background.
Design item(const char* name, tk::Rect pos, const char* text, const tk::Font& font, tk::Color fore) {
    return {.name = name, .kind = Kind::Label, .pos = pos, .caption = text, .font = font, .fore = fore,
            .back = tk::kSysButtonHighlight, .container = "Fthutuc"};
}

// Course labels sit in the left column inside the Shape1 box, which runs from 3000 to 7920; the
// last one, Label58, ends at 7455 (6510 + 945).
Design course(const char* name, int top, int height, const char* text, tk::Color back) {
    return {.name = name, .kind = Kind::Label, .pos = {225, top, 1920, height}, .caption = text, .font = kSmall,
            .fore = kText, .back = back, .align = tk::Align::Center};
}

// Tab order starts at Picture1 (0) and puts Cmdthoat (1) before Cmdthutuc (2), even though
// Cmdthutuc is listed first.
const Design kProceduresControls[] = {
    {.name = "Picture1", .kind = Kind::PictureBox, .pos = {120, 0, 2265, 2172}, .back = tk::kSysInactiveTitleText,
     .tabIndex = 0},
    {.name = "Cmdthutuc", .kind = Kind::CommandButton, .pos = {240, 210, 1875, 495}, .caption = "Thủ tục hồ sơ ",
     .font = kSmall, .back = 0x00FFFFC0, .tabIndex = 2, .container = "Picture1", .style = tk::ButtonStyle::Graphical},
    {.name = "Cmdthoat", .kind = Kind::CommandButton, .pos = {240, 1200, 1860, 495}, .caption = "Trở về",
     .font = kSmall, .back = 0x00C0FFC0, .tabIndex = 1, .container = "Picture1", .style = tk::ButtonStyle::Graphical},
    {.name = "Label1", .kind = Kind::Label, .pos = {135, 2280, 2115, 615}, .caption = shell::school::kName,
     .font = kSmall, .fore = 0x000000C0, .back = kPage, .align = tk::Align::Center},
    {.name = "Shape1", .kind = Kind::Shape, .pos = {135, 3000, 2115, 4920}, .fore = tk::kBlack,
     .backTransparent = true},
    course("Label41", 3120, 1050, "Thường xuyên tổ chức  các khóa đào tạo  lái xe ", 0x00C0C0C0),
    course("Label56", 4260, 945, "LÁI XE  MÔ TÔ 2 , 3 BÁNH  HẠNG  A1,A2,A3", tk::kWhite),
    course("Label57", 5280, 615, "LÁI XE  HẠNG B1 , B2", tk::kWhite),
    course("Label4", 5970, 465, "LÁI XE HẠNG C", tk::kWhite),
    course("Label58", 6510, 945, "CHUYỂN CẤP LÊN HẠNG C,D,E- Fc", tk::kWhite),
    {.name = "Fthutuc", .kind = Kind::Frame, .pos = {2385, 0, 9252, 8040},
     .caption = "Thủ tục hồ sơ  học lái xe ô tô  hạng B2", .font = {.size = 14.25, .bold = true}, .fore = 0x000000FF,
     .back = tk::kSysHighlightText},
    item("Label52", {360, 450, 1695, 330}, "1- ĐIỀU KIỆN ", kLarge, kHeading),
    item("Label51", {360, 810, 8760, 330}, "-Công dân Việt Nam đủ 18 tuổi  trở lên , có đủ sức khoẻ lái xe ô tô hạng B2",
         kSmall, kText),
    item("Label50", {360, 1260, 2325, 330}, "2- HỒ SƠ ", kLarge, kHeading),
    item("Label49", {225, 1620, 8880, 330}, " - 1 đơn xin thi ( theo mẫu )", kSmall, kText),
    item("Label53", {225, 1950, 8880, 330}, " (Mẫu đơn xin thi và Giấy khám Sức khoẻ có đính kèm theo Dĩa CD)", kSmall,
         kText),
    item("Label48", {225, 2280, 8880, 645},
         "- 1 Giấy khám sức khoẻ  do phòng khám đa khoa, Trung tâm y tế xác nhận đủ sức khoẻ lái  xe ô tô hạng B2",
         kSmall, kText),
    item("Label47", {225, 2940, 7995, 330}, "- 10 tấm hình 3x4 ", kSmall, kText),
    item("Label46", {225, 3270, 8880, 330}, "- 1 Giấy pho to CMND - ( Khi đi thi phải mang theo bản chính )", kSmall,
         kText),
    item("Label43", {360, 3720, 2325, 330}, "3-NƠI ĐĂNG KÝ :", kLarge, kHeading),
    {.name = "Label2", .kind = Kind::Label, .pos = {225, 4080, 8880, 855}, .caption = kWhereToRegister.c_str(),
     .font = kLarge, .fore = 0x00C00000, .back = 0x0080C0FF, .container = "Fthutuc", .align = tk::Align::Center},
    {.name = "Label55", .kind = Kind::Label, .pos = {225, 5040, 8880, 855}, .caption = kOtherSchool.c_str(),
     .font = kLarge, .fore = 0x00C00000, .back = 0x00C0C000, .container = "Fthutuc", .align = tk::Align::Center},
};

// The form is as high as Fthutuc (8040) and 11652 wide, which clears the frame's right edge at
// 11637 (2385 + 9252).
const shell::thutuc::Page kProcedures{
    .form = {.caption = "Thu tuc ho so thi ", .width = 11652, .height = 8040, .back = kPage,
             .start = tk::StartPosition::SystemDefault},
    .controls = kProceduresControls,
    .back = showMenu,
};

// The factory keeps a reference to `data`, not a copy, so every table passed here must outlive the
// registration; all callers below pass namespace-scope constants.
template <class F, class Data> void registerWith(tk::Program& app, const Data& data) {
    app.registerScreen(F::kName, [&data](tk::Program& p) { return std::make_unique<F>(p, data); });
}

}  // namespace

void registerSharedScreens(tk::Program& app) {
    registerWith<shell::nhapbaodanh1>(app, kBackdrop);
    registerWith<shell::Form1>(app, kAbout);
    registerWith<shell::thutuc>(app, kProcedures);
    registerWith<shell::password>(app, kGate);
    // THITHUCHANH takes its name as a constructor argument besides its layout, so it gets its own
    // factory instead of going through registerWith.
    app.registerScreen(shell::THITHUCHANH::kName, [](tk::Program& p) {
        return std::make_unique<shell::THITHUCHANH>(p, shell::THITHUCHANH::kName, kPracticalExam);
    });
    app.registerScreen<shell::socau>();
    app.registerScreen<shell::nen>();
}

}  // namespace edition405
