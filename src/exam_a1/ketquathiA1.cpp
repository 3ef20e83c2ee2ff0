#include "exam_a1/ketquathiA1.h"

namespace exam_a1 {
namespace {

constexpr const char* kClosedAfterA1[] = {"nhapbaodanh", "ketquathiA1", "nhapbaodanh1"};

}  // namespace

const exam::RoadBack kRoadBackA1{kClosedAfterA1, "chonde", true};

const exam::ketquathi::Variant kKetquathiA1{
    "ketquathiA1", {"thiA1", "thiBA1", exam::kLoginWidth}, "KET QUA THI A1",
    "Bạn đã hoàn thành bài thi trắc nghiệm A1", 3345, 765, tk::kSysButtonFace, 0x00000040, 0x00004080,
    0x00004080, &kRoadBackA1};

}  // namespace exam_a1
