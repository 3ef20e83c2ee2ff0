// Moves between the questions of an exam, driven by the arrow keys in real windows on an X
// server: the first visit to each question, then a revisit, each until its frame is on the
// display, against a bare window of the exam's size that shows the next of the same pictures,
// held ready, on the same key; and, as information, against decoding that question's picture.
#include <benchmark/benchmark.h>
#include <exception>
#include <string>

#include "benchmarks.h"
#include "child_program.h"
#include "ratio_reporter.h"
#include "timed_steps.h"

namespace bench {
namespace {

constexpr int kRunPairs = 3;
constexpr double kGoal = 1.2;

void moveBetweenQuestions(benchmark::State& state, const BenchedProgram* benched) {
    for (auto _ : state) {
        try {
            const StepRuns runs = runStepsBesideTheirFloor(*benched, Platform::XServer, {"moves"}, kRunPairs);
            const std::string name = benched->roads.name + ": ";
            const PairedFigures first = recordTimedSteps(name + "first visit to a question", runs, "first_visit", kGoal);
            const PairedFigures again = recordTimedSteps(name + "revisit of a question", runs, "revisit", kGoal);
            state.SetIterationTime(first.figure / 1e3);
            state.counters["first_visit_ratio"] = first.ratio;
            state.counters["revisit_ratio"] = again.ratio;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

}  // namespace

void registerQuestionMoves(const BenchedProgram& benched) {
    if (!benched.roads.exam) return;
    benchmark::RegisterBenchmark((benched.roads.name + "/question_moves/x_server").c_str(), moveBetweenQuestions,
                                 &benched)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
