// Opening the exam screen with all its pictures, in the benchmark's own process, against
// decoding the same picture files with Qt's image reader, one thread, keeping them all.
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "paired_runs.h"
#include "program_in_windows.h"
#include "ratio_reporter.h"

namespace bench {
namespace {

constexpr int kPairs = 15;
constexpr double kFrameMs = 16;

struct Opening {
    double seconds = 0;
    double longestStepSeconds = 0;  // the longest the window stayed without handling events
    std::vector<std::string> paths;
};

// The loader's ticks are half a second apart by design; here each comes as soon as the paint
// of the one before is over, so that only the work is timed.
Opening openWithAllPictures(ProgramInWindows& p) {
    Opening opening;
    tk::Form* exam = nullptr;
    auto step = [&](const std::function<void()>& work) {
        double s = secondsOf([&] {
            work();
            settle();
        });
        opening.seconds += s;
        opening.longestStepSeconds = std::max(opening.longestStepSeconds, s);
    };
    step([&] { exam = &p.roads.exam->open(p.program); });
    tk::Control& loader = exam->ctl(p.roads.exam->pictureLoader);
    while (loader.Enabled) step([&] { p.program.fireTimer(loader); });
    for (const auto& c : exam->controls())
        if (p.roads.exam->isPicture(*c) && c->picture()) opening.paths.push_back(c->picture().path);
    p.program.dispatch([&] { p.program.close(*exam); });
    settle();
    return opening;
}

double decodeKeepingAll(const std::vector<std::string>& paths) {
    std::vector<QImage> kept;
    kept.reserve(paths.size());
    return secondsOf([&] {
        for (const std::string& path : paths) kept.push_back(QImageReader(QString::fromStdString(path)).read());
    });
}

void openExamScreen(benchmark::State& state, const BenchedProgram* benched) {
    ProgramInWindows p(*benched);
    std::vector<std::string> paths = openWithAllPictures(p).paths;  // fonts and caches, as after the menu
    std::vector<double> longestSteps;
    for (auto _ : state) {
        PairedFigures f = pairedRuns(
            kPairs,
            [&] {
                Opening o = openWithAllPictures(p);
                longestSteps.push_back(o.longestStepSeconds);
                return o.seconds;
            },
            [&] { return decodeKeepingAll(paths); });
        state.SetIterationTime(f.figure);
        state.counters["floor_ms"] = f.floor * 1e3;
        state.counters["ratio"] = f.ratio;
        state.counters["pictures"] = static_cast<double>(paths.size());
        const std::string name = benched->roads.name + ": ";
        recordGoal({name + "exam screen opened with its pictures / decoding them all", "ms", f.figure * 1e3,
                    f.floor * 1e3, f.ratio, 0.7,
                    std::to_string(paths.size()) + " pictures; the floor decodes them on one thread and keeps them"});
        double longest = median(longestSteps) * 1e3;
        char note[160];
        std::snprintf(note, sizeof note,
                      "the showing or a picture batch, with its paint; median over the openings, worst %.1f ms",
                      *std::max_element(longestSteps.begin(), longestSteps.end()) * 1e3);
        recordGoal({name + "longest step of that opening / one frame", "ms", longest, kFrameMs, longest / kFrameMs,
                    1.0, note});
    }
}

}  // namespace

void registerExamOpening(const BenchedProgram& benched) {
    if (!benched.roads.exam) return;
    benchmark::RegisterBenchmark((benched.roads.name + "/exam_screen_opened_with_its_pictures").c_str(), openExamScreen,
                                 &benched)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
