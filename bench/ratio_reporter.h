#pragma once
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

#include "paired_runs.h"

namespace bench {

// One goal of the run: a figure against its floor, and the largest ratio the goal allows; or,
// for a goal `above` its floor, the most the figure may exceed the floor by, in its unit. A
// figure without a limit is printed beside its floor as information, with no verdict.
struct Goal {
    Goal(std::string what, std::string unit, double figure, double floor, double ratio, std::optional<double> limit,
         std::string note = "", std::optional<Pair> worst = std::nullopt, bool above = false)
        : what(std::move(what)), unit(std::move(unit)), figure(figure), floor(floor), ratio(ratio), limit(limit),
          note(std::move(note)), worst(worst), above(above) {}

    std::string what;
    std::string unit;
    double figure, floor, ratio;
    std::optional<double> limit;
    std::string note;           // what the floor is made of, or the figure's parts
    std::optional<Pair> worst;  // of paired figures, in the goal's unit
    bool above;
};

// Benchmarks record their goals as they finish; the report prints them all at its end.
void recordGoal(Goal goal);

// The worst pair of `f`, its figure and floor scaled to the goal's unit.
Pair worstIn(const PairedFigures& f, double unitsPerValue);

// The console report, followed by every goal measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();
    void Finalize() override;
};

}  // namespace bench
