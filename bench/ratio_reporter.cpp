/*
 * Keeps the goals that benchmarks record in one process-wide list. When the console report
 * finishes, it prints each goal as a line: a ratio checked against its limit, a difference above
 * the floor checked against its limit, or a bare ratio given as information. Any worst pair and
 * note are printed beneath. The goals come before the base report's own finalizing.
 */
#include "ratio_reporter.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>

namespace bench {
namespace {

std::vector<Goal>& goals() {
    // A function-local static, so the list exists before any benchmark records into it.
    static std::vector<Goal> recorded;
    return recorded;
}

std::string verdict(bool reached) { return reached ? "reached" : "NOT REACHED"; }

}  // namespace

void recordGoal(Goal goal) { goals().push_back(std::move(goal)); }

// The ratio is kept as it is, since it has no unit; with unitsPerValue 1000, a pair of 0.004 and
// 0.002 gives 4 and 2.
Pair worstIn(const PairedFigures& f, double unitsPerValue) {
    return {f.worst.figure * unitsPerValue, f.worst.floor * unitsPerValue, f.worst.ratio};
}

// Coloured on a terminal only, so that a saved report reads cleanly.
RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nGoals measured in this run: figure / floor = ratio (goal), or figure = floor + difference (goal)\n";
    for (const Goal& g : goals()) {
        const char* u = g.unit.c_str();
        char line[500];
        if (!g.limit) {
            std::snprintf(line, sizeof line, "  %-62s %9.3f %s / %9.3f %s = %5.2f (information)\n", g.what.c_str(),
                          g.figure, u, g.floor, u, g.ratio);
        } else if (g.above) {
            // For example, a figure of 18 ms over a floor of 15 ms gives 3 ms, which is reached
            // under a limit of 5.
            double difference = g.figure - g.floor;
            std::snprintf(line, sizeof line, "  %-62s %9.3f %s = %9.3f %s + %7.3f %s (<= + %.0f %s) %s\n",
                          g.what.c_str(), g.figure, u, g.floor, u, difference, u, *g.limit, u,
                          verdict(difference <= *g.limit).c_str());
        } else {
            std::snprintf(line, sizeof line, "  %-62s %9.3f %s / %9.3f %s = %5.2f (<= %.2f) %s\n", g.what.c_str(),
                          g.figure, u, g.floor, u, g.ratio, *g.limit, verdict(g.ratio <= *g.limit).c_str());
        }
        out << line;
        if (g.worst) {
            std::snprintf(line, sizeof line, "      worst pair %.3f %s / %.3f %s = %.2f\n", g.worst->figure, u,
                          g.worst->floor, u, g.worst->ratio);
            out << line;
        }
        if (!g.note.empty()) out << "      " << g.note << '\n';
    }
    ConsoleReporter::Finalize();
}

}  // namespace bench
