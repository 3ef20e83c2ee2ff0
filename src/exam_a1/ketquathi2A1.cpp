/*
 * Defines the A1 practice result dialog and the road back to the review menu "ontap", which it
 * shares with the practice sheet's retake.
 */
#include "exam_a1/ketquathi2A1.h"

namespace exam_a1 {
namespace {

constexpr tk::Color kWhite = 0x00FFFFFF;
// The road's list names only this dialog itself.
constexpr const char* kClosedAfter[] = {kKetquathi2A1Name};

}  // namespace

const exam::RoadBack kBackFromPracticeA1{kClosedAfter, "ontap", false};

// ScreenPair::one ties the dialog to `thi2A1` alone, whatever the screen width, unlike the A1
// exam's dialog.
const exam::ketquathi::Variant kKetquathi2A1{
    .name = kKetquathi2A1Name, .exam = exam::ScreenPair::one("thi2A1"), .caption = "KET QUA THI  HANG A1",
    .heading = "Bạn đã hoàn thành bài thi trắc nghiệm", .height = 3705, .reviewTop = 720, .reviewBack = kWhite,
    .headingColour = 0x00004000, .resultColour = 0x00000040, .countColour = 0x00000040,
    .road = &kBackFromPracticeA1, .back = 0x00C0E0FF, .start = tk::StartPosition::CenterScreen,
    .closeButton = true, .countCaption = "Số câu đúng  -A1",
    .countCaptionWidth = 2040, .resultCaption = "Kết quả -A1",
    .retryTop = 1575, .buttonBack = kWhite};

}  // namespace exam_a1
