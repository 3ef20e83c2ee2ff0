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

const exam::RoadBack kExamBackToMenu{kClosedAfterExam, "chonde", false};
const exam::RoadBack kPracticeRetake{kClosedByPracticeRetake, "chonde", false};
const exam::RoadBack kPracticeBackToMenu{kClosedByPracticeResult, "chonde", false};

const exam::thongbao1::Variant kThongbao1{
    "thongbao1", exam::ScreenPair::one("thi"), tk::Border::FixedSingle, 960, 3480, false, tk::kSysButtonFace, true};
const exam::thongbao1::Variant kThongbao2{
    "thongbao2", exam::ScreenPair::one("thi2"), tk::Border::FixedSingle, 960, 3480, false, kLightBlue, true};

const exam::ketquathi::Variant kKetquathi{
    "ketquathi", exam::ScreenPair::one("thi"), "ketqua", "Bạn đã hoàn thành bài thi trắc nghiệm", 3705, 720,
    tk::kSysButtonFace, 0x00004000, 0x00000040, 0x00C00000, &kExamBackToMenu, tk::kSysButtonFace, kHover, true};
const exam::ketquathi::Variant kKetquathi2{
    "ketquathi2", exam::ScreenPair::one("thi2"), "ketqua", "Bạn đã hoàn thành bài thi trắc nghiệm", 3705, 720,
    tk::kSysButtonFace, 0x00004000, 0x00000040, 0x00000040, &kPracticeBackToMenu, kLightBlue, kHover, true};

}  // namespace edition405
