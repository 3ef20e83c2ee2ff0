#pragma once
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report, followed by the ratios of the benchmarks measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    const Run* find(const char* name) const;
    std::map<std::string, Run> runs_;
};

}  // namespace bench
