// What needs a process of its own: start-up against a bare Qt program, and the exam screen
// left waiting (CPU share and peak memory).
#include <benchmark/benchmark.h>
#include <exception>
#include <string>
#include <utility>

#include "benchmarks.h"
#include "child_program.h"

namespace bench {
namespace {

constexpr int kStarts = 20;

// Start-up runs from the launch to the end of the first paint; a first launch, untimed, fills
// the file and font caches as any earlier start of a program would have. Each start is a
// repetition of its own, so that the report gives the median, which a busy moment of the
// machine does not move.
void startUp(benchmark::State& state, const std::string& program) {
    try {
        runChild(program);
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    for (auto _ : state) {
        try {
            ChildRun run = runChild(program);
            state.SetIterationTime(static_cast<double>(run.at("first_paint_ns") - run.startNs) / 1e9);
            state.counters["peak_rss_kb"] = static_cast<double>(run.at("peak_rss_kb"));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

void examScreenWaiting(benchmark::State& state) {
    for (auto _ : state) {
        try {
            ChildRun run = runChild(EXAM_SCREEN_PROBE, {std::to_string(kWaitSeconds)});
            auto wallNs = static_cast<double>(run.at("wait_wall_ns"));
            state.SetIterationTime(wallNs / 1e9);
            state.counters["cpu_share"] = static_cast<double>(run.at("wait_cpu_ns")) / wallNs;
            state.counters["peak_rss_kb"] = static_cast<double>(run.at("peak_rss_kb"));
            state.counters["picture_bytes"] = static_cast<double>(run.at("picture_bytes"));
            state.counters["pictures"] = static_cast<double>(run.at("pictures"));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

}  // namespace

void registerChildPrograms() {
    for (auto [name, program] : {std::pair{kStartProgram, MENU_FIRST_PAINT}, std::pair{kStartBare, BARE_QT_WINDOW}})
        benchmark::RegisterBenchmark(name, startUp, std::string(program))
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(kStarts)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kExamWaiting, examScreenWaiting)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

}  // namespace bench
