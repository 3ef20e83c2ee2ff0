#pragma once
#include "exam/ketquathi.h"
#include "exam/thongbao1.h"

namespace edition405 {

// The confirmations and result dialogs of the exam and the practice of the 405-question
// edition: each with a close button, which takes the way of "Không " or of "Làm lại".
extern const exam::thongbao1::Variant kThongbao1;
extern const exam::thongbao1::Variant kThongbao2;
extern const exam::ketquathi::Variant kKetquathi;
extern const exam::ketquathi::Variant kKetquathi2;

// The exam's way back to the menu, by "THI LẠI" and by "Làm lại" alike.
extern const exam::RoadBack kExamBackToMenu;
// The practice's: "THI LẠI" leaves the review menu loaded, "Làm lại" closes it.
extern const exam::RoadBack kPracticeRetake;
extern const exam::RoadBack kPracticeBackToMenu;

}  // namespace edition405
