/*
 * Runs a probe of the program and a bare picture window in turn, and feeds each window run what
 * the probe run just reported. It then turns their per-step nanosecond series into paired
 * millisecond figures. The pairs against the window become a goal, with a note on frame overruns
 * and machine load. The same steps against the probe's own decode times become a goal given only
 * as information.
 */
#include "timed_steps.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "ratio_reporter.h"

namespace bench {
namespace {

// One frame at about 60 frames a second, rounded down; the note counts the steps longer than this.
constexpr double kFrameMs = 16;

// The series of every run, in milliseconds, one after the other.
std::vector<double> milliseconds(const std::vector<ChildRun>& runs, const std::string& name, bool skipFirst) {
    std::vector<double> ms;
    for (const ChildRun& run : runs) {
        const std::vector<long long>& ns = run.all(name);
        // With skipFirst each run drops its own first step, so three runs of 42 steps give 123
        // values.
        for (size_t i = skipFirst ? 1 : 0; i < ns.size(); ++i) ms.push_back(static_cast<double>(ns[i]) / 1e6);
    }
    return ms;
}

// How busy the machine was: the steps' figures mean little on a loaded one.
double loadAverage() {
    double load = 0;
    // When the file cannot be read, the load stays at 0.
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

}  // namespace

StepRuns runStepsBesideTheirFloor(const BenchedProgram& benched, Platform platform,
                                  const std::vector<std::string>& probeArguments, int pairs) {
    StepRuns runs;
    for (int i = 0; i < pairs; ++i) {
        runs.program.push_back(runChild(benched.probe, platform, probeArguments));
        // The window run takes the "floor_argument" texts of the probe run just made, so each
        // floor repeats its own probe's steps.
        runs.floor.push_back(runChild(kBarePictureWindow, platform, runs.program.back().allTexts("floor_argument")));
    }
    return runs;
}

PairedFigures recordTimedSteps(const std::string& what, const StepRuns& runs, const std::string& series, double limit,
                               bool skipFirst) {
    const std::vector<double> figures = milliseconds(runs.program, series + "_ns", skipFirst);
    const std::vector<double> floors = milliseconds(runs.floor, series + "_ns", skipFirst);
    const std::vector<double> decodes = milliseconds(runs.program, series + "_decode_ns", skipFirst);
    // Pairing goes by index across all runs, so the three series must be equally long and not
    // empty.
    if (figures.empty() || figures.size() != floors.size() || figures.size() != decodes.size())
        throw std::runtime_error("no pairs of " + series);
    const PairedFigures f = pairedFigures(figures, floors);
    const auto overAFrame = std::count_if(figures.begin(), figures.end(), [](double ms) { return ms > kFrameMs; });
    char note[300];
    std::snprintf(note, sizeof note,
                  "%zu steps in %zu runs, each beside a bare window's run; %td over %.0f ms, the longest %.1f ms; "
                  "load average %.1f",
                  figures.size(), runs.program.size(), overAFrame, kFrameMs,
                  *std::max_element(figures.begin(), figures.end()), loadAverage());
    recordGoal({what + " / bare window showing the next picture held ready", "ms", f.figure, f.floor, f.ratio, limit,
                note, worstIn(f, 1)});
    const PairedFigures d = pairedFigures(figures, decodes);
    recordGoal({what + " / decoding its picture", "ms", d.figure, d.floor, d.ratio, std::nullopt,
                "information: the same steps beside decoding the picture each shows, in the same process"});
    return f;
}

}  // namespace bench
