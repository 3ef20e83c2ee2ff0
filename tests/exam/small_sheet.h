#pragma once
#include "exam/exam_screen.h"

// Small 20-slot sheets on the engine with the configurations the official B exam does not use:
// the class A1 rules, registered as "thiA1" and "thiBA1" so that `ketquathiA1` has a screen to
// act on, and a fixed-set practice sheet "practiceSheet" with its stand-in result "practiceResult".
namespace examtest {

extern const exam::ExamConfig kA1Rules;
extern const exam::ExamConfig kPracticeRules;

void registerSmallSheets(tk::Program& app);

}  // namespace examtest
