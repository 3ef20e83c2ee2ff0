#include "ratio_reporter.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>

namespace bench {
namespace {

std::vector<Goal>& goals() {
    static std::vector<Goal> recorded;
    return recorded;
}

}  // namespace

void recordGoal(Goal goal) { goals().push_back(std::move(goal)); }

// Coloured on a terminal only, so that a saved report reads cleanly.
RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nGoals measured in this run: figure / floor = ratio (goal)\n";
    for (const Goal& g : goals()) {
        char line[400];
        std::snprintf(line, sizeof line, "  %-62s %9.3f %s / %9.3f %s = %5.2f (<= %.2f) %s\n", g.what.c_str(), g.figure,
                      g.unit.c_str(), g.floor, g.unit.c_str(), g.ratio, g.limit,
                      g.ratio <= g.limit ? "reached" : "NOT REACHED");
        out << line;
        if (!g.note.empty()) out << "      " << g.note << '\n';
    }
    ConsoleReporter::Finalize();
}

}  // namespace bench
