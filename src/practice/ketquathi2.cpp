/*
 * Defines the class B practice result dialog and its road back to the review menu.
 */
#include "practice/ketquathi2.h"

namespace practice {
namespace {

constexpr tk::Color kLightBlue = 0x00FFC0C0;
constexpr const char* kClosedAfter[] = {kKetquathi2Name};
// Only the dialog itself is listed, and the road leads to "ontap" with false, as for the A1
// practice.
constexpr exam::RoadBack kToTheReviewMenu{kClosedAfter, "ontap", false};

}  // namespace

// The screen pair names "ontap" and "chieux" instead of a login width, so the review menu decides
// between `thi2` and `THI2B`.
const exam::ketquathi::Variant kKetquathi2{
    .name = kKetquathi2Name, .exam = {"thi2", "THI2B", {"ontap", "chieux"}}, .caption = "ketqua",
    .heading = "Bạn đã hoàn thành bài thi trắc nghiệm", .height = 3705, .reviewTop = 720,
    .reviewBack = tk::kSysButtonFace, .headingColour = 0x00004000, .resultColour = 0x00000040,
    .countColour = 0x00000040, .road = &kToTheReviewMenu, .back = kLightBlue, .closeButton = true,
    .countFigure = {2520, 585, 2535, 720}, .retryTop = 1575};

}  // namespace practice
