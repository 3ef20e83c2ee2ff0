#pragma once
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace bench {

// One goal of the run: a figure against its floor, and the largest ratio the goal allows.
struct Goal {
    std::string what;
    std::string unit;
    double figure, floor, ratio, limit;
    std::string note;  // what the floor is made of, or the figure's parts
};

// Benchmarks record their goals as they finish; the report prints them all at its end.
void recordGoal(Goal goal);

// The console report, followed by every goal measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();
    void Finalize() override;
};

}  // namespace bench
