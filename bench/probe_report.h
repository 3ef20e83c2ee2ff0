#pragma once
#include <QObject>
#include <functional>

// What the child programs of the benchmarks share: they watch for their first paint and
// tell the benchmark what they measured, one "name value" line each on standard output.
namespace bench {

// Calls `reached` once, from the event loop, after the first paint of an object that
// `watched` accepts has gone through.
void afterFirstPaint(std::function<bool(QObject*)> watched, std::function<void()> reached);

void report(const char* name, long long value);

// Nanoseconds on the system's monotonic clock, which the benchmark's clock shares.
long long monotonicNs();

// The process's peak resident memory so far (VmHWM), in KiB; 0 when unknown.
long long peakResidentKb();

// The environment variable through which the benchmark names the X server the child draws on.
inline constexpr const char* kXServerPidVariable = "VELOMAR_BENCH_X_SERVER_PID";

// CPU used so far by this process and by the X server it draws on (0 without one), with
// the wall clock, all in nanoseconds.
struct CpuTimes {
    long long wallNs, programNs, xServerNs;
};
CpuTimes cpuTimes();

}  // namespace bench
