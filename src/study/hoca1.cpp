#include "study/hoca1.h"

#include "bank/a1_subset.h"
#include "bank/answer_key.h"
#include "study/frhoc.h"
#include "study/study_design.h"

namespace study {
namespace {

constexpr StudyOrder kA1Order{.question = bank::bocauA1, .positions = bank::kA1SubsetSize};

constexpr ModeOrder kOpeningOrder[] = {{.mode = "3", .order = &kA1Order, .tailieu = tk::kSysScrollBar}};
constexpr ModeOrder kPagingOrder[] = {{.mode = nullptr, .order = &kA1Order, .tailieu = std::nullopt}};

const std::vector<tk::Design>& layout() {
    static const std::vector<tk::Design> table = tickBoxStudyDesign(
        {.bannerBack = 0x00FFFFC0, .bannerTransparent = false, .bannerTop = 7485, .musicPictureVisible = true});
    return table;
}

const tk::FormDesign kForm{.caption = "ONTAP BO DE 150 CAU - THI LAIXE A1", .width = 11610, .height = 7860,
                           .back = tk::kSysScrollBar, .start = tk::StartPosition::CenterScreen,
                           .keyPreview = true};

}  // namespace

constexpr StudyConfig kA1Study{
    .start = Start::FromReviewMenu,
    .openingOrder = kOpeningOrder,
    .pagingOrder = kPagingOrder,
    .key = &bank::bangdapan,
    .answers = Answers::TickBoxes,
    .boxClick = BoxClick::TicksOnly,
    .background = Background::ResetsTheBoxes,
    .noAnswerNotice = kNoTickNotice,
    .answerPicture = kAnswerPictureOfEveryCheck,
    .back = kLeavingTheReviewMenu,
    .escape = kLeavingTheReviewMenu,
    .afterCheck = AfterCheck::Nothing,
};

hoca1::hoca1(tk::Program& program) : StudyScreen(program, kName, kForm, layout(), kA1Study) {}

}  // namespace study
