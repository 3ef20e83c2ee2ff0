#pragma once
#include "benched_programs.h"

namespace bench {

// The benchmarks of one program, each recording its goals (ratio_reporter.h).
void registerExamOpening(const BenchedProgram& benched);
void registerStudyPageTurn(const BenchedProgram& benched);
void registerChildPrograms(const BenchedProgram& benched);

}  // namespace bench
