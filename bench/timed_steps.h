#pragma once
#include <string>
#include <vector>

#include "benched_programs.h"
#include "child_program.h"
#include "paired_runs.h"

namespace bench {

// Runs of a probe that times a user's steps between pictures (probe_steps.h), each followed by
// a run of the bare window that repeats them (bare_picture_window.cpp) with what that run of
// the probe reported: probe, window, probe, window...
struct StepRuns {
    std::vector<ChildRun> program, floor;
};
StepRuns runStepsBesideTheirFloor(const BenchedProgram& benched, Platform platform,
                                  const std::vector<std::string>& probeArguments, int pairs);

// Records the goal of the steps reported under `series`: each step beside the same step of the
// bare window's run that followed, the median of the pairs' ratios, the worst pair and how many
// steps took longer than a frame; and, as information, each step beside decoding its picture.
// A first step of each run, not counted, may be left out. Returns the figures, in milliseconds.
PairedFigures recordTimedSteps(const std::string& what, const StepRuns& runs, const std::string& series, double limit,
                               bool skipFirst = false);

}  // namespace bench
