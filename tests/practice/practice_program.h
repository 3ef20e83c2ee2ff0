#pragma once
#include <string>
#include <vector>

#include "exam/exam_screen.h"
#include "exam/ketquathi.h"
#include "sheet_driver.h"
#include "shell/chonde.h"
#include "toolkit/test_program.h"

// The practice exams inside the 450-question program: the real menu and review menu, the
// practice screens and their dialogs, driven as a learner would.
namespace practicetest {

void registerScreens(tk::Program& app);

// A fresh menu that measures the given screen width, then "ÔN THI ".
tk::Form& openReviewMenu(tk::TestProgram& t, int screenWidth);

// As the review menu's set choices do: the set number into `dethi`, the menu hidden and the
// practice screen shown; class B picks its layout by the menu's width.
exam::ExamScreen& chooseSetB(tk::Program& app, const std::string& set);
exam::ExamScreen& chooseSetA1(tk::Program& app, const std::string& set);

// From a fresh menu to a practice screen with its set.
inline exam::ExamScreen& openB(tk::TestProgram& t, int screenWidth, const std::string& set) {
    openReviewMenu(t, screenWidth);
    return chooseSetB(t.program, set);
}
inline exam::ExamScreen& openA1(tk::TestProgram& t, const std::string& set) {
    openReviewMenu(t, 1024);
    return chooseSetA1(t.program, set);
}

exam::ketquathi& result(tk::Program& app, const char* name);

std::vector<int> questions(const exam::ExamScreen& sheet);

}  // namespace practicetest
