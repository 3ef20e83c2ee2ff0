#pragma once
#include <string>
#include <vector>

#include "exam/exam_screen.h"
#include "exam/ketquathi.h"
#include "sheet_driver.h"
#include "shell/chonde.h"
#include "toolkit/test_program.h"

// The class A1 exam inside the 450-question program as far as it needs: the real menu and
// login, the exam engine's dialogs and the A1 screens, driven as a candidate would.
namespace a1test {

void registerScreens(tk::Program& app);

// The menu, created afresh so that it measures the screen width, shown on its own.
shell::chonde& startMenu(tk::Program& app, tk::FixedMachine& machine, int screenWidth);
inline shell::chonde& startMenu(tk::TestProgram& t, int screenWidth) {
    return startMenu(t.program, t.machine, screenWidth);
}

// From a fresh menu: the class A1 button, the candidate number and Enter.
exam::ExamScreen& openA1(tk::Program& app, tk::FixedMachine& machine, int screenWidth,
                         const std::string& number = "1234");
inline exam::ExamScreen& openA1(tk::TestProgram& t, int screenWidth, const std::string& number = "1234") {
    return openA1(t.program, t.machine, screenWidth, number);
}

// Esc on the exam screen, then "Có".
void confirmEnd(tk::Program& app);
exam::ketquathi& result(tk::Program& app);

// The question numbers of a sheet, slot 1 first.
std::vector<int> questions(const exam::ExamScreen& sheet);

}  // namespace a1test
