/*
 * Configures the quick-study screen on the shared StudyScreen. The screen's controls are a
 * question image, a hint line, the question number, two paging picture boxes, a result button and
 * a disabled answer area. The shared exit, counter and study-machinery controls are appended to
 * these on first use. One ModeOrder with no mode points at the quick-study order and serves both
 * for opening and for paging. kQuickStudy sets how answers are typed and checked, what follows a
 * check, and what Back and Esc do.
 */
#include "study/dayluat.h"

#include <iterator>

#include "bank/answer_key_405.h"
#include "bank/study_orders.h"
#include "study/study_design.h"

namespace study {
namespace {

using tk::ButtonStyle;
using tk::Design;
using tk::Kind;

constexpr tk::Color kScreen = kStudyBack;
constexpr tk::Color kHintBack = 0x0080FFFF;
constexpr tk::Font kFont = kStudyFont;
constexpr tk::Font kSmall = kStudySmallFont;

// positions caps how many entries of bank::thutuhocnhanh the ring walks.
constexpr StudyOrder kQuickOrder{.question = bank::thutuhocnhanh, .positions = bank::kQuickOrderSize};
// A single entry with a null mode, so the same order applies whatever mode is asked for; it gives
// no tailieu value.
constexpr ModeOrder kOrder[] = {{.mode = nullptr, .order = &kQuickOrder, .tailieu = std::nullopt}};

// `nhancauso` starts on question 15, the first of the quick-study order. The answer area is a
// disabled picture box, so that none of it takes the mouse.
constexpr Design kControls[] = {
    {.name = "cauhoi", .kind = Kind::Image, .pos = {120, 120, 9030, 6120}, .border = true, .stretch = true},
    {.name = "Label8", .kind = Kind::Label, .pos = {240, 6240, 1095, 495}, .caption = "Mẹo : ",
     .font = {.size = 16.5, .bold = true}, .fore = 0x00000080, .back = kHintBack},
    {.name = "meoluat", .kind = Kind::Label, .pos = {1335, 6240, 7695, 495}, .caption = "Mẹo ", .font = {.size = 13.5},
     .fore = 0x000000C0, .back = kHintBack},
    {.name = "tailieu", .kind = Kind::Label, .pos = {9360, 540, 615, 615}, .back = 0x00E0E0E0},
    {.name = "Label3", .kind = Kind::Label, .pos = {9360, 1560, 1215, 375}, .caption = "Câu số", .font = kFont,
     .backTransparent = true},
    {.name = "cautheosach", .kind = Kind::Label, .pos = {10590, 1350, 780, 690}, .caption = "1",
     .font = {.size = 21.75, .bold = true}, .fore = 0x00000080, .back = tk::kSysHighlightText,
     .align = tk::Align::Center, .border = true},
    {.name = "nhancauso", .kind = Kind::Label, .caption = "15", .visible = false},
    {.name = "nutlui", .kind = Kind::PictureBox, .pos = {9360, 2160, 825, 675}, .back = kScreen, .tabIndex = 1,
     .stretch = true, .tooltip = "NHAN NUT PAGE UP"},
    {.name = "nuttien", .kind = Kind::PictureBox, .pos = {10560, 2160, 825, 675}, .back = kScreen, .tabIndex = 2,
     .stretch = true, .tooltip = "NHAN NUT PAGE DOWN"},
    {.name = "nhanhd2", .kind = Kind::Label, .pos = {9165, 2880, 2295, 495},
     .caption = "Chuyển câu :  Kich chuột hay ấn Pageup-Pagedown", .font = kSmall, .backTransparent = true,
     .visible = false},
    {.name = "tinhdiem", .kind = Kind::CommandButton, .pos = {9240, 3480, 2175, 495}, .caption = "Xem kết quả ",
     .font = kFont, .back = kScreen, .tabIndex = 0, .style = ButtonStyle::Graphical,
     .tooltip = "KICH CHUOT VAO HAY NHAN  NUT ENTER"},
    {.name = "Picture2", .kind = Kind::PictureBox, .pos = {9240, 4080, 2175, 1995}, .enabled = false,
     .tabStop = false},
    {.name = "Label4", .kind = Kind::Label, .pos = {60, 120, 1095, 375}, .caption = "Trả lời ", .font = kFont,
     .backTransparent = true, .container = "Picture2"},
    {.name = "traloi", .kind = Kind::Label, .pos = {1215, 60, 735, 495}, .font = {.size = 20.25, .bold = true},
     .fore = 0x00FF0000, .back = tk::kSysButtonHighlight, .container = "Picture2", .align = tk::Align::Center,
     .tooltip = "xem dap an cau vua tra loi"},
    {.name = "nhanhd1", .kind = Kind::Label, .pos = {0, 615, 2145, 975},
     .caption = "Trả lời  : Ấn phím 1,2,3,4 - Kết quả : phím Enter  -Chuyển câu :  Phím   Page up hay Pagedown ",
     .font = kSmall, .back = 0x00C0FFFF, .visible = false, .container = "Picture2"},
    {.name = "nhandung", .kind = Kind::Label, .pos = {0, 675, 2145, 555}, .caption = "Đúng ",
     .font = {.size = 20.25, .bold = true}, .fore = 0x00008000, .backTransparent = true,
     .visible = false, .container = "Picture2", .align = tk::Align::Center},
    {.name = "nhansai", .kind = Kind::Label, .pos = {0, 675, 2145, 555}, .caption = "Chưa đúng !",
     .font = {.size = 20.25, .bold = true}, .fore = 0x000040C0, .backTransparent = true,
     .visible = false, .container = "Picture2", .align = tk::Align::Center},
    {.name = "lbldapan", .kind = Kind::Label, .pos = {60, 1380, 1455, 420}, .caption = "Đáp án đúng :",
     .font = {.size = 11.25, .bold = true}, .backTransparent = true, .visible = false, .container = "Picture2"},
    {.name = "dapanhoc", .kind = Kind::Label, .pos = {1515, 1260, 600, 555}, .font = {.size = 21.75, .bold = true},
     .fore = 0x000000C0, .backTransparent = true, .visible = false, .container = "Picture2"},
    {.name = "sodapa", .kind = Kind::Label, .back = 0x0000FFFF, .visible = false},
    {.name = "Label1", .kind = Kind::Label, .pos = {0, 7395, 11535, 375}, .font = {.size = 10.5},
     .fore = 0x00808000, .backTransparent = true, .wordWrap = false},
};

// The table is a function-local static, so it is built once, on the first call, after the helper
// tables exist, and C++ makes that first build thread-safe. This file's controls come first,
// followed by those of waysOutAndCounters(2175) and then studyMachinery().
const std::vector<Design>& layout() {
    static const std::vector<Design> table = [] {
        std::vector<Design> all(std::begin(kControls), std::end(kControls));
        for (const std::vector<Design>& more : {waysOutAndCounters(2175), studyMachinery()})
            all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return table;
}

// keyPreview passes keys to the form before the focused control. The hint labels name digits 1 to
// 4, Enter, and Page Up or Page Down as the keys to use.
const tk::FormDesign kForm{.caption = "ONTAP", .width = 11550, .height = 7770, .back = kScreen,
                           .start = tk::StartPosition::CenterScreen, .keyPreview = true};

}  // namespace

// Being constexpr would give this object internal linkage, but the earlier extern declaration in
// dayluat.h keeps it external, so other files can link to kQuickStudy.
constexpr StudyConfig kQuickStudy{
    .start = Start::AtFirstPosition,
    .openingOrder = kOrder,
    .pagingOrder = kOrder,
    .key = &bank::bangdapan405_code,
    .answers = Answers::OneDigit,
    .boxClick = BoxClick::TicksOnly,
    .background = Background::LeavesTheBoxes,
    .noAnswerNotice = " ban chua tra loi cau hoi - nhan so 1->4 tren ban phim de tra loi ",
    .answerPicture = kAnswerPictureOfEveryCheck,
    .back = {.closesReviewMenu = false, .restartsAdvert = true},
    .escape = {.closesReviewMenu = false, .restartsAdvert = false},
    .afterCheck = AfterCheck::ShowsTheHint,
};

// layout() is called in the argument list, so the combined table exists before StudyScreen's
// constructor receives it.
dayluat::dayluat(tk::Program& program) : StudyScreen(program, kName, kForm, layout(), {}, kQuickStudy) {}

}  // namespace study
