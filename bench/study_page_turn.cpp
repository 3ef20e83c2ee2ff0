// Page turns of the study screen, each a click on its forward arrow, until the frame is painted
// (and on the display, on an X server), against decoding the picture it turns to in the same
// process.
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

const Platform kPlatforms[] = {Platform::XServer, Platform::Offscreen};

// The first turn, not counted, fills the caches as the menu's own pictures would have.
void turnStudyPages(benchmark::State& state, const BenchedProgram* benched, Platform platform) {
    for (auto _ : state) {
        try {
            const ChildRun run = runChild(benched->probe, platform, {"turns", std::to_string(kTurns + 1)});
            const PairedFigures f = recordTimedSteps(benched->roads.name + ": study page turn / decoding its picture (" +
                                                         platformName(platform) + ")",
                                                     run, "page_turn", 0.5, true);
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
