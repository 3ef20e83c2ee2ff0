// Page turns of the study screen, each a click on its forward arrow, until the frame is painted
// (and on the display, on an X server), against a bare window of the screen's size that shows
// the next of the same pictures, held ready, on the same click; and, as information, against
// decoding the picture it turns to in the same process.
#include <benchmark/benchmark.h>
#include <exception>
#include <string>

#include "benchmarks.h"
#include "child_program.h"
#include "ratio_reporter.h"
#include "timed_steps.h"

namespace bench {
namespace {

constexpr int kTurns = 41;
constexpr int kRunPairs = 3;
constexpr double kGoal = 1.2;

const Platform kPlatforms[] = {Platform::XServer, Platform::Offscreen};

// The first turn of each run, not counted, fills the caches as the menu's own pictures would have.
void turnStudyPages(benchmark::State& state, const BenchedProgram* benched, Platform platform) {
    for (auto _ : state) {
        try {
            const StepRuns runs =
                runStepsBesideTheirFloor(*benched, platform, {"turns", std::to_string(kTurns + 1)}, kRunPairs);
            const PairedFigures f = recordTimedSteps(
                benched->roads.name + ": study page turn (" + platformName(platform) + ")", runs, "page_turn", kGoal, true);
            state.SetIterationTime(f.figure / 1e3);
            state.counters["floor_ms"] = f.floor;
            state.counters["ratio"] = f.ratio;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

}  // namespace

void registerStudyPageTurn(const BenchedProgram& benched) {
    if (!benched.roads.study) return;
    for (Platform platform : kPlatforms) {
        const std::string where = platform == Platform::Offscreen ? "offscreen" : "x_server";
        benchmark::RegisterBenchmark((benched.roads.name + "/study_page_turn/" + where).c_str(), turnStudyPages,
                                     &benched, platform)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
