/*
 * Builds the two study screens of the 405-question edition from one table of controls and two rule
 * sets. Each layout is the shared controls, then any extras, then the study machinery's own
 * controls, with the machinery's time of day placed and shown or hidden per screen; each layout is
 * built once and then shared. Order tables tie a mode, "1" or "2", to a question order and a
 * colour for the `tailieu` label. The two rule sets differ in those orders, in the answer picture
 * and in whether leaving closes the review menu.
 */
#include "edition405/study405.h"

#include <iterator>
#include <string>
#include <vector>

#include "bank/answer_key_405.h"
#include "bank/study_orders_405.h"
#include "shell/school_texts.h"
#include "study/study_design.h"

namespace edition405 {

namespace {

using study::ModeOrder;
using study::StudyOrder;
using tk::Design;
using tk::Kind;

constexpr tk::Color kScreen = tk::kSysScrollBar;
constexpr tk::Color kLit = 0x00C0FFFF;
constexpr tk::Font kFont{.size = 14.25, .bold = true};
constexpr tk::Font kSmall{.size = 9.75, .bold = true};

// This is kept as a static string because its c_str() becomes the caption of Label1 in kShared,
// which is defined below it and so is built after it.
const std::string kBanner = std::string(shell::school::kName) + " - Địa chỉ : " + shell::school::kAddress +
                            " - Điện thoại : " + shell::school::kPhone + " - " + shell::school::kSecondPhone + "   ";

// Takes the design by value and returns that copy placed in Picture2, the answer panel, which
// kShared marks disabled.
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
    {.name = "dongho", .kind = Kind::Movie, .pos = {9180, 0, 1455, 1395}},
    {.name = "tailieu", .kind = Kind::Label, .pos = {10740, 120, 615, 375}, .back = 0x00E0E0E0},
    {.name = "Imgdoinhac", .kind = Kind::Image, .pos = {10740, 555, 615, 795}, .stretch = true,
     .tooltip = "nhan vao de doi nhac hay nghe doc"},
    {.name = "Label3", .kind = Kind::Label, .pos = {9240, 1620, 1215, 375}, .caption = "Câu số", .font = kFont,
     .backTransparent = true},
    {.name = "cautheosach", .kind = Kind::Label, .pos = {10440, 1440, 1020, 615}, .caption = "1",
     .font = {.size = 21.75, .bold = true}, .fore = 0x00000080, .back = tk::kSysHighlightText,
     .align = tk::Align::Center, .border = true},
    {.name = "nhancauso", .kind = Kind::Label, .caption = "1", .visible = false},
    {.name = "nutlui", .kind = Kind::PictureBox, .pos = {9360, 2160, 825, 675}, .back = kScreen,
     .tooltip = "NHAN NUT PAGE UP"},
    {.name = "nuttien", .kind = Kind::PictureBox, .pos = {10560, 2160, 825, 675}, .back = kScreen,
     .tooltip = "NHAN NUT PAGE DOWN"},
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
};

// The machinery's time of day, shown on the study screen under the question picture.
std::vector<Design> layout(bool timeShown, std::initializer_list<Design> extras) {
    std::vector<Design> all(std::begin(kShared), std::end(kShared));
    all.insert(all.end(), extras);
    // The thoigian entry lands at 2520, 7140, on the same row as Label7, whose text ends at 2415
    // (120 + 2295); every other machinery control keeps its own design.
    for (Design& d : study::studyMachinery()) {
        // Names are compared as strings, because comparing the two char pointers would compare
        // addresses.
        if (std::string(d.name) == "thoigian") {
            d.pos = {2520, 7140, 1455, 255};
            d.font = kSmall;
            d.fore = 0x00800000;
            d.backTransparent = true;
            d.visible = timeShown;
        }
        all.push_back(d);
    }
    return all;
}

const std::vector<Design>& studyLayout() {
    // The table is built on the first call and then kept, so every frhoc shares it, and kShared is
    // already initialised by that time.
    static const std::vector<Design> table = layout(true, {});
    return table;
}

const std::vector<Design>& quickLayout() {
    // `ghichu` covers the lower part of the question picture, from 3795 down to 6870 (3795 +
    // 3075), which is the bottom of `cauhoi`, and it starts hidden.
    static const std::vector<Design> table =
        layout(false, {{.name = "ghichu", .kind = Kind::Image, .pos = {0, 3795, 9075, 3075}, .visible = false}});
    return table;
}

// Both screens use this one form design: its width of 11544 is the banner's width, and its height
// of 7764 is the banner's bottom edge, 7395 + 369.
const tk::FormDesign kForm{.caption = "ONTAP", .width = 11544, .height = 7764, .back = kScreen,
                           .border = tk::Border::SizableToolWindow, .start = tk::StartPosition::CenterScreen,
                           .keyPreview = true};

// The book order has no question table and spans kQuestionCount405 positions; the other two orders
// take their table and size from the bank.
constexpr StudyOrder kBookOrder{.question = nullptr, .positions = bank::kQuestionCount405};
constexpr StudyOrder kSchoolOrder{.question = bank::theotailieu405, .positions = bank::kSchoolOrder405Size};
constexpr StudyOrder kQuickOrder{.question = bank::thutuhocnhanh405, .positions = bank::kQuickStudy405Size};

// Mode "1" picks the book order and gives `tailieu` kScreen, and mode "2" picks the school order
// and kLit. kStudy405 uses this same table both at opening and for paging.
constexpr ModeOrder kStudyOrders[] = {
    {.mode = "1", .order = &kBookOrder, .tailieu = kScreen},
    {.mode = "2", .order = &kSchoolOrder, .tailieu = kLit},
};
// At opening, the quick-study screen follows the book order for mode "1" and its own order for
// mode "2".
constexpr ModeOrder kQuickOpening[] = {
    {.mode = "1", .order = &kBookOrder, .tailieu = kScreen},
    {.mode = "2", .order = &kQuickOrder, .tailieu = kLit},
};
// The paging table has a single entry with no mode and no colour, so its own order is the only one
// listed for moving.
constexpr ModeOrder kQuickPaging[] = {{.mode = nullptr, .order = &kQuickOrder, .tailieu = std::nullopt}};

// Both rule sets use this as their no-answer notice.
constexpr const char* kNoDigitNotice = " ban chua tra loi cau hoi - nhan so 1->4 tren ban phim de tra loi ";

}  // namespace

// Defined constexpr here, this keeps the external linkage given by the extern declaration in
// study405.h, which this file includes first; without that declaration, a namespace-scope const
// would have internal linkage.
constexpr study::StudyConfig kStudy405{
    .start = study::Start::FromReviewMenu,
    .openingOrder = kStudyOrders,
    .pagingOrder = kStudyOrders,
    .key = &bank::bangdapan405_code,
    .answers = study::Answers::OneDigit,
    .boxClick = study::BoxClick::TicksOnly,
    .background = study::Background::LeavesTheBoxes,
    .noAnswerNotice = kNoDigitNotice,
    .answerPicture = study::kAnswerPictureOfEveryCheck,
    .back = {.closesReviewMenu = true, .restartsAdvert = false},
    .escape = {.closesReviewMenu = true, .restartsAdvert = false},
    .afterCheck = study::AfterCheck::Nothing,
};

// This differs from kStudy405 only in its opening and paging orders, its answer picture (from
// "\image\hinhanh\" after a wrong check) and its back and escape, which do not close the review
// menu.
constexpr study::StudyConfig kQuickStudy405{
    .start = study::Start::FromReviewMenu,
    .openingOrder = kQuickOpening,
    .pagingOrder = kQuickPaging,
    .key = &bank::bangdapan405_code,
    .answers = study::Answers::OneDigit,
    .boxClick = study::BoxClick::TicksOnly,
    .background = study::Background::LeavesTheBoxes,
    .noAnswerNotice = kNoDigitNotice,
    .answerPicture = {.folder = "\\image\\hinhanh\\", .after = study::ShownAfter::WrongCheck},
    .back = {.closesReviewMenu = false, .restartsAdvert = false},
    .escape = {.closesReviewMenu = false, .restartsAdvert = false},
    .afterCheck = study::AfterCheck::Nothing,
};

// frhoc pairs the full layout, with the time shown, with kStudy405; dayluat pairs the layout that
// adds `ghichu` with kQuickStudy405. Both use the same arrow and music pictures.
frhoc::frhoc(tk::Program& program)
    : StudyScreen(program, kName, kForm, studyLayout(), study::kArrowAndMusicPictures, kStudy405) {}

dayluat::dayluat(tk::Program& program)
    : StudyScreen(program, kName, kForm, quickLayout(), study::kArrowAndMusicPictures, kQuickStudy405) {}

}  // namespace edition405
