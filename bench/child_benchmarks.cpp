// What needs a process of its own: start-up against a bare Qt program, and a screen left
// alone (the CPU it and the X server use, and the program's peak memory), on the offscreen
// platform and on an X server.
#include <benchmark/benchmark.h>
#include <exception>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "child_program.h"
#include "paired_runs.h"
#include "ratio_reporter.h"

namespace bench {
namespace {

constexpr int kStartPairs = 15;
constexpr int kIdleSamples = 3;
constexpr int kIdleSeconds = 5;
constexpr double kIdleGoalShare = 0.003;
constexpr double kMemoryAboveBareMiB = 25;

const Platform kPlatforms[] = {Platform::XServer, Platform::Offscreen};

double startSeconds(const ChildRun& run) { return static_cast<double>(run.at("first_paint_ns") - run.startNs) / 1e9; }
double startScreenSeconds(const ChildRun& run) {
    return static_cast<double>(run.at("start_screen_paint_ns") - run.startNs) / 1e9;
}
double peakMiB(const ChildRun& run) { return static_cast<double>(run.at("peak_rss_kb")) / 1024; }

// Start-up runs from the launch to the end of the menu's first paint; a program that starts on
// another screen is taken to its menu as soon as that screen is painted. The first pair, not counted,
// fills the file and font caches as any earlier start of a program would have.
void startUp(benchmark::State& state, const BenchedProgram* benched, Platform platform) {
    for (auto _ : state) {
        try {
            std::vector<double> startScreens;
            PairedFigures f = pairedRuns(
                kStartPairs,
                [&] {
                    ChildRun run = runChild(benched->probe, platform, {"start-up"});
                    if (benched->roads.toTheMenu) startScreens.push_back(startScreenSeconds(run));
                    return startSeconds(run);
                },
                [&] { return startSeconds(runChild(kBareWindow, platform)); });
            state.SetIterationTime(f.figure);
            state.counters["floor_ms"] = f.floor * 1e3;
            state.counters["ratio"] = f.ratio;
            std::string note;
            if (!startScreens.empty()) {
                char text[160];
                std::snprintf(text, sizeof text, "its start screen %s painted after %.1f ms (median), then skipped",
                              benched->roads.startScreen.c_str(), median(startScreens) * 1e3);
                note = text;
            }
            recordGoal({benched->roads.name + ": start-up to the painted menu / bare window with a line of text (" +
                            platformName(platform) + ")",
                        "ms", f.figure * 1e3, f.floor * 1e3, f.ratio, 1.1, note});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// Each sample is a run of its own, alternated with a run of the bare window, whose peak
// memory is the floor of the program's with an exam open.
void leftAlone(benchmark::State& state, const BenchedProgram* benched, const std::string& screen, Platform platform) {
    for (auto _ : state) {
        try {
            std::vector<double> program, xServer, total, peaks, barePeaks;
            for (int i = 0; i < kIdleSamples; ++i) {
                ChildRun run = runChild(benched->probe, platform, {"idle", screen, std::to_string(kIdleSeconds)});
                auto wall = static_cast<double>(run.at("wall_ns"));
                program.push_back(static_cast<double>(run.at("program_cpu_ns")) / wall);
                xServer.push_back(static_cast<double>(run.at("x_server_cpu_ns")) / wall);
                total.push_back(program.back() + xServer.back());
                peaks.push_back(peakMiB(run));
                barePeaks.push_back(peakMiB(runChild(kBareWindow, platform)));
            }
            double share = median(total);
            state.SetIterationTime(kIdleSeconds);
            state.counters["cpu_share_%"] = share * 100;
            state.counters["peak_MiB"] = median(peaks);
            char note[200];
            std::snprintf(note, sizeof note, "median of %d samples of %d s; program %.3f %%, X server %.3f %%",
                          kIdleSamples, kIdleSeconds, median(program) * 100, median(xServer) * 100);
            const std::string name = benched->roads.name + ": ";
            recordGoal({name + "CPU with the " + screen + " screen left alone (" + platformName(platform) + ")",
                        "%", share * 100, kIdleGoalShare * 100, share / kIdleGoalShare, 1.0, note});
            if (screen == "exam") {
                double peak = median(peaks), floor = median(barePeaks) + kMemoryAboveBareMiB;
                recordGoal({name + "peak memory with the exam open / bare window + 25 MiB (" + platformName(platform) +
                                ")",
                            "MiB", peak, floor, peak / floor, 1.0, "every question looked at once"});
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

}  // namespace

void registerChildPrograms(const BenchedProgram& benched) {
    const std::string& name = benched.roads.name;
    for (Platform platform : kPlatforms) {
        const std::string where = platform == Platform::Offscreen ? "offscreen" : "x_server";
        benchmark::RegisterBenchmark((name + "/start_up/" + where).c_str(), startUp, &benched, platform)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        for (const char* screen : {"exam", "study"}) {
            if (screen == std::string("exam") ? !benched.roads.exam : !benched.roads.study) continue;
            benchmark::RegisterBenchmark((name + "/left_alone/" + screen + "/" + where).c_str(), leftAlone, &benched,
                                         std::string(screen), platform)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
}

}  // namespace bench
