// A page turn of the study screen, painted, in the benchmark's own process, against decoding
// the picture it turns to with Qt's image reader.
#include <QImage>
#include <QImageReader>
#include <string>

#include "benchmarks.h"
#include "paired_runs.h"
#include "program_in_windows.h"
#include "ratio_reporter.h"

namespace bench {
namespace {

constexpr int kPairs = 41;

void turnStudyPages(benchmark::State& state, const BenchedProgram* benched) {
    ProgramInWindows p(*benched);
    const StudyRoad& road = *p.roads.study;
    p.program.dispatch([&] { p.program.form(road.screen).Show(); });
    settle();
    tk::Form& study = *p.program.existing(road.screen);
    std::string path;
    for (auto _ : state) {
        PairedFigures f = pairedRuns(
            kPairs,
            [&] {
                return secondsOf([&] {
                    p.program.dispatch([&] { road.turnPage(study); });
                    settle();
                    path = study.ctl(road.picture).picture().path;
                });
            },
            [&] {
                return secondsOf([&] {
                    QImage image = QImageReader(QString::fromStdString(path)).read();
                    benchmark::DoNotOptimize(image);
                });
            });
        state.SetIterationTime(f.figure);
        state.counters["floor_ms"] = f.floor * 1e3;
        state.counters["ratio"] = f.ratio;
        recordGoal({p.roads.name + ": study page turn, painted / decoding its picture", "ms", f.figure * 1e3,
                    f.floor * 1e3, f.ratio, 1.2, ""});
    }
}

}  // namespace

void registerStudyPageTurn(const BenchedProgram& benched) {
    if (!benched.roads.study) return;
    benchmark::RegisterBenchmark((benched.roads.name + "/study_page_turn").c_str(), turnStudyPages, &benched)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
