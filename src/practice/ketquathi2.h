#pragma once
#include "exam/exam_config.h"
#include "exam/ketquathi.h"

namespace practice {

// Where a practice sheet leaves its figures for its result dialog.
inline constexpr exam::Figures kPracticeFigures{"socaudung2", "daurot2"};

inline constexpr const char* kKetquathi2Name = "ketquathi2";

// The class B practice result dialog: it finds `thi2` or `THI2B` by the review menu's width,
// and "Làm lại" leads back to the review menu.
extern const exam::ketquathi::Variant kKetquathi2;

}  // namespace practice
