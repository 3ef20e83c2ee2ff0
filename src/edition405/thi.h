#pragma once
#include "exam/digit_sheet.h"

namespace edition405 {

// The exam of the 405-question edition: 30 digit slots drawn from seven pools, 20 minutes,
// pass marks 26 for "B" and 28 for "C", the end confirmed in `thongbao1`, the result in
// `ketquathi`, and both ways back leading to the menu.
class thi : public exam::DigitSheet {
public:
    static constexpr const char* kName = "thi";
    explicit thi(tk::Program& app);
};

extern const exam::ExamConfig kExam405;

}  // namespace edition405
