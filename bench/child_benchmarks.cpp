// What needs a process of its own: start-up against a bare Qt program, on the offscreen
// platform and on an X server; and screens left alone, the CPU each program and its X server
// use and the program's peak memory, against bare windows left alone alike.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QSize>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "child_program.h"
#include "paired_runs.h"
#include "program_in_windows.h"
#include "ratio_reporter.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/twips.h"

namespace bench {
namespace {

constexpr int kStartPairs = 15;
constexpr int kIdleSamples = 3;
constexpr std::chrono::seconds kIdleSample{10};
// What a program does at once when it runs on after a stop (a timer that fell due) is not idle.
constexpr std::chrono::milliseconds kWakeUp{500};
// A bare window may use no CPU at all in a sample; its share counts as one microsecond a second.
constexpr double kLeastShare = 1e-6;
constexpr double kMemoryAboveBareMiB = 60;
constexpr double kExamIdleGoal = 1.5;
constexpr double kStudyIdleGoal = 1.2;

const Platform kPlatforms[] = {Platform::XServer, Platform::Offscreen};

double startSeconds(const ChildRun& run) { return static_cast<double>(run.at("first_paint_ns") - run.startNs) / 1e9; }

// Start-up runs from the launch until the first window is painted and on the display. The first
// pair, not counted, fills the file and font caches as any earlier start of a program would have.
void startUp(benchmark::State& state, const BenchedProgram* benched, Platform platform) {
    for (auto _ : state) {
        try {
            PairedFigures f = pairedRuns(
                kStartPairs, [&] { return startSeconds(runChild(benched->probe, platform, {"start-up"})); },
                [&] { return startSeconds(runChild(kBareWindow, platform)); });
            state.SetIterationTime(f.figure);
            state.counters["floor_ms"] = f.floor * 1e3;
            state.counters["ratio"] = f.ratio;
            recordGoal({benched->roads.name + ": start-up to its first painted window (" + benched->roads.startScreen +
                            ") / bare window with a line of text (" + platformName(platform) + ")",
                        "ms", f.figure * 1e3, f.floor * 1e3, f.ratio, 1.1, "", worstIn(f, 1e3)});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// Shares of a CPU that a program and its X server used in the samples, one a round.
struct IdleShares {
    std::vector<double> program, xServer;
};

void sample(RunningChild& child, IdleShares& shares) {
    child.resume();
    std::this_thread::sleep_for(kWakeUp);
    const long long program = child.programCpuNs(), xServer = child.xServerCpuNs();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kIdleSample);
    const double wallNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    shares.program.push_back(std::max(kLeastShare, static_cast<double>(child.programCpuNs() - program) / wallNs));
    shares.xServer.push_back(std::max(kLeastShare, static_cast<double>(child.xServerCpuNs() - xServer) / wallNs));
    child.stop();
}

void recordShares(const std::string& what, const std::vector<double>& program, const std::vector<double>& floor,
                  const std::string& floorName, double limit) {
    PairedFigures f = pairedFigures(program, floor);
    char note[300];
    std::snprintf(note, sizeof note, "%zu samples of %lld s, each beside one of %s%s", program.size(),
                  static_cast<long long>(kIdleSample.count()), floorName.c_str(),
                  f.floor <= kLeastShare ? "; the floor used no CPU the counters show, counted as 1 us a second" : "");
    recordGoal({what, "%", f.figure * 100, f.floor * 100, f.ratio, limit, note, worstIn(f, 100)});
}

// A bare window's arguments for one label of the control's size and font.
std::vector<std::string> labelLike(const char* mode, const tk::Control& c) {
    const QFont font = tk::qtFont(c.font);
    const QSize size = tk::toPixels(tk::Rect{c.Left, c.Top, c.Width, c.Height}).size();
    return {mode, std::to_string(size.width()), std::to_string(size.height()), font.family().toStdString(),
            std::to_string(font.pixelSize()), font.bold() ? "1" : "0"};
}

// The bare window beside a program's screen: a label that does what the screen's clock does
// beside an exam, and what its banner does beside a study screen.
std::vector<std::string> floorArguments(const BenchedProgram& benched, bool exam) {
    ProgramInWindows p(benched);
    if (exam) {
        tk::Form& screen = benched.roads.exam->open(p.program);
        std::vector<std::string> arguments = labelLike("countdown", screen.ctl(benched.roads.exam->clock));
        p.program.dispatch([&] { p.program.close(screen); });
        settle();
        return arguments;
    }
    const tk::Control& banner = p.program.form(benched.roads.study->screen).ctl(benched.roads.study->banner);
    std::vector<std::string> arguments = labelLike("label", banner);
    arguments.push_back(banner.Caption.get());
    return arguments;
}

// Every program with the screen open, and each one's floor, each on an X server of its own,
// sampled in turn (programs, then floors; three rounds) while the others are stopped.
void leftAlone(benchmark::State& state, std::vector<const BenchedProgram*> programs, const std::string& screen) {
    const bool exam = screen == "exam";
    const std::string floorName = exam ? "a bare window whose label counts down a second at a time in the clock's font"
                                       : "a bare window whose label turns as the banner does";
    const double limit = exam ? kExamIdleGoal : kStudyIdleGoal;
    for (auto _ : state) {
        try {
            std::vector<std::unique_ptr<RunningChild>> children;
            for (const BenchedProgram* p : programs)
                children.push_back(std::make_unique<RunningChild>(p->probe, std::vector<std::string>{"idle", screen}));
            for (const BenchedProgram* p : programs)
                children.push_back(std::make_unique<RunningChild>(kBareWindow, floorArguments(*p, exam)));
            for (auto& c : children) c->stop();
            std::vector<IdleShares> shares(children.size());
            for (int round = 0; round < kIdleSamples; ++round)
                for (size_t i = 0; i < children.size(); ++i) sample(*children[i], shares[i]);

            for (size_t i = 0; i < programs.size(); ++i) {
                const IdleShares& floor = shares[programs.size() + i];
                const RunningChild& bare = *children[programs.size() + i];
                const std::string what = programs[i]->roads.name + ": CPU with the " + screen + " screen left alone, ";
                recordShares(what + "program / bare window", shares[i].program, floor.program, floorName, limit);
                recordShares(what + "X server / bare window's", shares[i].xServer, floor.xServer, floorName, limit);
                if (exam)
                    recordGoal({programs[i]->roads.name + ": peak memory with the exam open / bare window (X server)",
                                "MiB", children[i]->peakMiB(), bare.peakMiB(), 0, kMemoryAboveBareMiB,
                                "every question looked at once", std::nullopt, true});
            }
            state.SetIterationTime(static_cast<double>(kIdleSample.count() * kIdleSamples));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

}  // namespace

void registerStartUp(const BenchedProgram& benched) {
    for (Platform platform : kPlatforms) {
        const std::string where = platform == Platform::Offscreen ? "offscreen" : "x_server";
        benchmark::RegisterBenchmark((benched.roads.name + "/start_up/" + where).c_str(), startUp, &benched, platform)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

void registerLeftAlone(const std::vector<BenchedProgram>& benched) {
    for (const char* screen : {"exam", "study"}) {
        std::vector<const BenchedProgram*> programs;
        for (const BenchedProgram& p : benched)
            if (screen == std::string("exam") ? p.roads.exam.has_value() : p.roads.study.has_value())
                programs.push_back(&p);
        if (programs.empty()) continue;
        benchmark::RegisterBenchmark((std::string("left_alone/") + screen).c_str(), leftAlone, programs,
                                     std::string(screen))
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

}  // namespace bench
