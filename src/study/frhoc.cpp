/*
 * Configures the whole-bank study screen. It builds two study orders selected by the review menu's
 * mode, the shared tick-box layout with a transparent banner and a hidden music picture, and a
 * sizable tool window. The constructor hands all of this to StudyScreen together with the
 * StudyConfig below.
 */
#include "study/frhoc.h"

#include "bank/answer_key.h"
#include "bank/study_orders.h"
#include "study/study_design.h"

namespace study {
namespace {

// A null question map makes each position its own question, so this ring runs through all
// kQuestionCount questions in book order.
constexpr StudyOrder kBookOrder{.question = nullptr, .positions = bank::kQuestionCount};
constexpr StudyOrder kSchoolOrder{.question = bank::theotailieu, .positions = bank::kSchoolOrderSize};

// The same table serves opening and paging, so page turns keep the order the mode chose. A mode
// such as "3" matches neither entry and maps nothing.
constexpr ModeOrder kOrders[] = {
    {.mode = "1", .order = &kBookOrder, .tailieu = tk::kSysScrollBar},
    {.mode = "2", .order = &kSchoolOrder, .tailieu = 0x00C0FFFF},
};

// The design is built once, on the first call, and the same table is reused by every frhoc
// constructed later.
const std::vector<tk::Design>& layout() {
    static const std::vector<tk::Design> table = tickBoxStudyDesign(
        {.bannerBack = tk::kSysScrollBar, .bannerTransparent = true, .musicPictureVisible = false});
    return table;
}

const tk::FormDesign kForm{.caption = "ONTAP BO DE 450 CAU - THI LAI XE OTO B2", .width = 11775, .height = 7935,
                           .back = tk::kSysScrollBar, .border = tk::Border::SizableToolWindow,
                           .start = tk::StartPosition::CenterScreen, .keyPreview = true};

}  // namespace

constexpr StudyConfig kBankStudy{
    .start = Start::FromReviewMenu,
    .openingOrder = kOrders,
    .pagingOrder = kOrders,
    .key = &bank::bangdapan,
    .answers = Answers::TickBoxes,
    .boxClick = BoxClick::TicksAndLights,
    .background = Background::LeavesTheBoxes,
    .noAnswerNotice = kNoTickNotice,
    .answerPicture = kAnswerPictureOfEveryCheck,
    .back = kLeavingTheReviewMenu,
    .escape = kLeavingTheReviewMenu,
    .afterCheck = AfterCheck::Nothing,
};

frhoc::frhoc(tk::Program& program) : StudyScreen(program, kName, kForm, layout(), kArrowAndMusicPictures, kBankStudy) {}

}  // namespace study
