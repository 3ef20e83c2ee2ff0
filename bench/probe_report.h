#pragma once
#include <QObject>
#include <functional>
#include <string>

typedef struct xcb_connection_t xcb_connection_t;

// What the child programs of the benchmarks share: they watch for their first paint and
// tell the benchmark what they measured, one "name value" line each on standard output.
namespace bench {

// Calls `reached` once, from the event loop, after the first paint of an object that
// `watched` accepts has gone through.
void afterFirstPaint(std::function<bool(QObject*)> watched, std::function<void()> reached);

void report(const char* name, long long value);
void report(const char* name, const std::string& text);  // a text of one line

// Nanoseconds on the system's monotonic clock, which the benchmark's clock shares.
long long monotonicNs();

// The process's peak resident memory so far (VmHWM), in KiB; 0 when unknown.
long long peakResidentKb();
long long peakResidentKb(long long pid);

// Time on a CPU of every thread of a process so far, in nanoseconds.
long long processCpuNs(long long pid);

// Returns once the display has handled everything this program sent it, its last frame
// included; at once without an X server.
void roundTripToTheDisplay();

// The program's connection to its X server; nullptr on other platforms.
xcb_connection_t* xConnection();

}  // namespace bench
