/*
 * Defines the A1 exam's result dialog over `thiA1` or `thiBA1` and its road back to "chonde".
 */
#include "exam_a1/ketquathiA1.h"

namespace exam_a1 {
namespace {

// Both candidate-number entry screens and this dialog are on the road's list.
constexpr const char* kClosedAfterA1[] = {"nhapbaodanh", "ketquathiA1", "nhapbaodanh1"};

}  // namespace

const exam::RoadBack kRoadBackA1{kClosedAfterA1, "chonde", true};

// The exam pair is picked by login width, as in the A1 confirmation.
const exam::ketquathi::Variant kKetquathiA1{
    .name = "ketquathiA1", .exam = {"thiA1", "thiBA1", exam::kLoginWidth}, .caption = "KET QUA THI A1",
    .heading = "Bạn đã hoàn thành bài thi trắc nghiệm A1", .height = 3345, .reviewTop = 765,
    .reviewBack = tk::kSysButtonFace, .headingColour = 0x00000040, .resultColour = 0x00004080,
    .countColour = 0x00004080, .road = &kRoadBackA1};

}  // namespace exam_a1
