#include "study/hoca1.h"

#include "bank/a1_subset.h"
#include "bank/answer_key.h"
#include "study/frhoc.h"
#include "study/study_design.h"

namespace study {
namespace {

// bocauA1 maps each of the kA1SubsetSize positions to a bank question number, which the 450-row
// key then checks.
constexpr StudyOrder kA1Order{.question = bank::bocauA1, .positions = bank::kA1SubsetSize};

constexpr ModeOrder kOpeningOrder[] = {{.mode = "3", .order = &kA1Order, .tailieu = tk::kSysScrollBar}};
// A null mode matches whatever tailieuon holds, so paging stays in the A1 order whatever the
// menu's mode. Nullopt leaves the tailieu label's colour alone.
constexpr ModeOrder kPagingOrder[] = {{.mode = nullptr, .order = &kA1Order, .tailieu = std::nullopt}};

// The bank study screen's layout in a window 165 twips narrower and 75 lower: a narrower picture,
// and everything right of the Esc reminder as far from the edges as there.
constexpr Place kPlaces[] = {
    {"cauhoi", {120, 120, 8865, 6870}},
    {"dongho", {9015, 0, 1455, 1395}},
    {"Image1", {10500, 540, 1095, 855}},
    {"Imgdoinhac", {10620, 480, 615, 795}},
    {"Label3", {9195, 1560, 1215, 375}},
    {"cautheosach", {10545, 1350, 780, 690}},
    {"nutlui", {9195, 2160, 825, 675}},
    {"nuttien", {10515, 2160, 825, 675}},
    {"nhanhd2", {9000, 2880, 2535, 495}},
    {"tinhdiem", {9075, 3480, 2415, 495}},
    {"Label4", {9195, 4080, 1215, 375}},
    {"tl1", {9315, 4440, 375, 375}},
    {"tl2", {9915, 4440, 375, 375}},
    {"tl3", {10395, 4440, 375, 375}},
    {"tl4", {10995, 4440, 375, 375}},
    {"traloib1", {9315, 4800, 375, 375}},
    {"traloib2", {9915, 4800, 375, 375}},
    {"traloib3", {10395, 4800, 375, 375}},
    {"traloib4", {10995, 4800, 375, 375}},
    {"nhanhd1", {9075, 5280, 2415, 735}},
    {"nhandung", {9075, 5280, 2415, 555}},
    {"nhansai", {9075, 5280, 2415, 555}},
    {"lbldapan", {9075, 5880, 1575, 420}},
    {"dapanhoc", {10635, 5880, 735, 420}},
    {"thilai", {9075, 6360, 2415, 495}},
    {"thoat", {9075, 6960, 2415, 495}},
    {"Label7", {120, 6960, 2370, 375}},
    {"Label6", {2535, 7050, 1935, 375}},
    {"demcaulam", {4470, 7050, 495, 375}},
    {"Label2", {5055, 7050, 1335, 375}},
    {"tongdiem", {6390, 7050, 495, 375}},
    {"Label5", {6975, 7050, 1695, 375}},
    {"causai", {8670, 7050, 495, 375}},
    {"Label1", {0, 7485, 11370, 375}},
};

// placedAt throws logic_error for any kPlaces name that the design lacks, so every entry must name
// a control of tickBoxStudyDesign. For example, tinhdiem moves from left 9240 to 9075, and Label1
// from top 7560 to 7485.
const std::vector<tk::Design>& layout() {
    static const std::vector<tk::Design> table = placedAt(
        tickBoxStudyDesign({.bannerBack = 0x00FFFFC0, .bannerTransparent = false, .musicPictureVisible = true}),
        kPlaces);
    return table;
}

// The bank screen asks for a SizableToolWindow border, but this form sets no border at all.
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

hoca1::hoca1(tk::Program& program) : StudyScreen(program, kName, kForm, layout(), kArrowAndMusicPictures, kA1Study) {}

}  // namespace study
