#include "timed_steps.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "paired_runs.h"
#include "ratio_reporter.h"

namespace bench {
namespace {

constexpr double kFrameMs = 16;

std::vector<double> milliseconds(const std::vector<long long>& ns, bool skipFirst) {
    std::vector<double> ms;
    for (size_t i = skipFirst ? 1 : 0; i < ns.size(); ++i) ms.push_back(static_cast<double>(ns[i]) / 1e6);
    return ms;
}

// How busy the machine was: the steps' figures mean little on a loaded one.
double loadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

}  // namespace

PairedFigures recordTimedSteps(const std::string& what, const ChildRun& run, const std::string& name, double limit,
                      bool skipFirst) {
    const std::vector<double> figures = milliseconds(run.all(name + "_ns"), skipFirst);
    const std::vector<double> floors = milliseconds(run.all(name + "_floor_ns"), skipFirst);
    if (figures.empty() || figures.size() != floors.size()) throw std::runtime_error("no pairs of " + name);
    const PairedFigures f = pairedFigures(figures, floors);
    const auto overAFrame = std::count_if(figures.begin(), figures.end(), [](double ms) { return ms > kFrameMs; });
    char note[200];
    std::snprintf(note, sizeof note, "%zu steps, %td over %.0f ms, the longest %.1f ms; load average %.1f",
                  figures.size(), overAFrame, kFrameMs, *std::max_element(figures.begin(), figures.end()),
                  loadAverage());
    recordGoal({what, "ms", f.figure, f.floor, f.ratio, limit, note, worstIn(f, 1)});
    return f;
}

}  // namespace bench
