#pragma once
#include <string>

#include "child_program.h"
#include "paired_runs.h"

namespace bench {

// Records the goal of a user's steps that a probe timed (probe_steps.h), reported under `name`
// beside their floors under `name` + "_floor": the median of the pairs' ratios, the worst pair,
// and how many steps took longer than a frame. A first step, not counted, may be left out.
// Returns the figures, in milliseconds.
PairedFigures recordTimedSteps(const std::string& what, const ChildRun& run, const std::string& name, double limit,
                      bool skipFirst = false);

}  // namespace bench
