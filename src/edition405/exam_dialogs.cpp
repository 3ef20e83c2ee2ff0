/*
 * Defines the values that adapt the shared exam dialogs to this edition. Roads list the screens to
 * close together with chonde, notice variants are tied to the exam screens thi and thi2, and the
 * two result variants differ in exam screen, count colour, back colour and road.
 */
#include "edition405/exam_dialogs.h"

namespace edition405 {
namespace {

constexpr tk::Color kLightBlue = 0x00FFC0C0;
constexpr tk::Color kHover = 0x00C0FFFF;

// The menu restarts its advertisement itself whenever it becomes active.
constexpr const char* kClosedAfterExam[] = {"nhapbaodanh", "ketquathi", "nhapbaodanh1"};
constexpr const char* kClosedByPracticeRetake[] = {"ketquathi2", "thongbao2"};
constexpr const char* kClosedByPracticeResult[] = {"ketquathi2", "ontap"};

}  // namespace

// kClosedAfterExam includes nhapbaodanh and nhapbaodanh1, which chonde::openLogin shows, so
// leaving the exam also closes the login screens.
const exam::RoadBack kExamBackToMenu{kClosedAfterExam, "chonde", false};
const exam::RoadBack kPracticeRetake{kClosedByPracticeRetake, "chonde", false};
const exam::RoadBack kPracticeBackToMenu{kClosedByPracticeResult, "chonde", false};

// The two notices differ only in name, exam screen and back colour.
const exam::thongbao1::Variant kThongbao1{
    "thongbao1", exam::ScreenPair::one("thi"), tk::Border::FixedSingle, 960, 3480, false, tk::kSysButtonFace, true};
const exam::thongbao1::Variant kThongbao2{
    "thongbao2", exam::ScreenPair::one("thi2"), tk::Border::FixedSingle, 960, 3480, false, kLightBlue, true};

const exam::ketquathi::Variant kKetquathi{
    .name = "ketquathi", .exam = exam::ScreenPair::one("thi"), .caption = "ketqua",
    .heading = "Bạn đã hoàn thành bài thi trắc nghiệm", .height = 3705, .reviewTop = 720,
    .reviewBack = tk::kSysButtonFace, .headingColour = 0x00004000, .resultColour = 0x00000040,
    .countColour = 0x00C00000, .road = &kExamBackToMenu, .closeButton = true, .hover = kHover};
// This matches kKetquathi except for exam screen thi2, the count colour, the practice road and the
// light blue back.
const exam::ketquathi::Variant kKetquathi2{
    .name = "ketquathi2", .exam = exam::ScreenPair::one("thi2"), .caption = "ketqua",
    .heading = "Bạn đã hoàn thành bài thi trắc nghiệm", .height = 3705, .reviewTop = 720,
    .reviewBack = tk::kSysButtonFace, .headingColour = 0x00004000, .resultColour = 0x00000040,
    .countColour = 0x00000040, .road = &kPracticeBackToMenu, .back = kLightBlue, .closeButton = true,
    .hover = kHover};

}  // namespace edition405
