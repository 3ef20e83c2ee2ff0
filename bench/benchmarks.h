#pragma once
#include <vector>

#include "benched_programs.h"

namespace bench {

// The benchmarks of one program, each recording its goals (ratio_reporter.h).
void registerExamOpening(const BenchedProgram& benched);
void registerQuestionMoves(const BenchedProgram& benched);
void registerStudyPageTurn(const BenchedProgram& benched);
void registerStartUp(const BenchedProgram& benched);
// Those of every program with a screen at once, against one floor.
void registerLeftAlone(const std::vector<BenchedProgram>& benched);

}  // namespace bench
