#include "ratio_reporter.h"

#include <unistd.h>

#include <cstdio>
#include <iomanip>
#include <ostream>

#include "benchmarks.h"

namespace bench {
namespace {

double secondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
    return run.real_accumulated_time / static_cast<double>(run.iterations);
}

double counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
    auto it = run.counters.find(name);
    return it == run.counters.end() ? 0 : it->second.value;
}

std::string format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

}  // namespace

// Coloured on a terminal only, so that a saved report reads cleanly.
RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

// A benchmark repeated is represented by its median, one run once by that run.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0) continue;
        bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
            runs_.insert_or_assign(run.run_name.function_name, run);
    }
    ConsoleReporter::ReportRuns(runs);
}

const benchmark::BenchmarkReporter::Run* RatioReporter::find(const char* name) const {
    auto it = runs_.find(name);
    return it == runs_.end() ? nullptr : &it->second;
}

void RatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nRatios measured in this run\n";
    auto line = [&](const char* what, const std::string& figures) {
        out << "  " << std::left << std::setw(80) << what << figures << '\n';
    };
    if (const Run *open = find(kOpenExam), *decode = find(kDecodeAlone); open && decode) {
        double a = secondsPerIteration(*open), b = secondsPerIteration(*decode);
        line("exam screen opened with its 30 pictures / decoding the 30 files alone",
             format("%.2f  (%.1f ms / %.1f ms)", a / b, a * 1e3, b * 1e3));
    }
    if (const Run *program = find(kStartProgram), *bare = find(kStartBare); program && bare) {
        double a = secondsPerIteration(*program), b = secondsPerIteration(*bare);
        line("start-up to the painted main menu / bare Qt window",
             format("%.2f  (%.1f ms / %.1f ms)", a / b, a * 1e3, b * 1e3));
    }
    if (const Run* waiting = find(kExamWaiting)) {
        line("cpu share of one core while the exam screen waits 10 s",
             format("%.4f  (%.2f %%)", counter(*waiting, "cpu_share"), counter(*waiting, "cpu_share") * 100));
        if (const Run* bare = find(kStartBare)) {
            double examKb = counter(*waiting, "peak_rss_kb"), bareKb = counter(*bare, "peak_rss_kb");
            double picturesKb = counter(*waiting, "picture_bytes") / 1024;
            line("peak memory with the exam screen open / (bare Qt window + decoded pictures)",
                 format("%.2f  (%.1f MiB / (%.1f MiB + %.1f MiB))", examKb / (bareKb + picturesKb), examKb / 1024,
                        bareKb / 1024, picturesKb / 1024));
        }
    }
    ConsoleReporter::Finalize();
}

}  // namespace bench
