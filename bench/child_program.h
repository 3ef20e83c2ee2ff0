#pragma once
#include <QProcess>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

class XServer;

// What a child program reported ("name value" lines) and when it was started, on the
// monotonic clock the children report their times on.
struct ChildRun {
    long long startNs = 0;
    std::map<std::string, long long> values;                // the last number of each name
    std::map<std::string, std::vector<long long>> series;  // every number of each name, in order
    std::map<std::string, std::vector<std::string>> texts;  // every value of each name as text

    long long at(const std::string& name) const;  // throws when the child did not report it
    const std::vector<long long>& all(const std::string& name) const;  // the same
    const std::vector<std::string>& allTexts(const std::string& name) const;  // the same
};

// Where a child draws: Qt's offscreen platform, or the benchmark's X server, whose work then
// counts too.
enum class Platform { Offscreen, XServer };
const char* platformName(Platform platform);

// Runs a program to its end, without a sound device. Throws std::runtime_error when it
// cannot start, fails or takes longer than `timeoutMs`.
ChildRun runChild(const std::string& program, Platform platform, const std::vector<std::string>& arguments = {},
                  int timeoutMs = 60'000);

// A program left running on an X server of its own, without a sound device, while the
// benchmark reads from outside what it and its server use. It is stopped (SIGSTOP) between
// the benchmark's readings, so that only one program at a time runs, and killed at the end.
class RunningChild {
public:
    // Returns once the program has said "ready"; throws std::runtime_error when it does not.
    RunningChild(const std::string& program, const std::vector<std::string>& arguments);
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    void stop();
    void resume();
    long long programCpuNs() const;
    long long xServerCpuNs() const;
    double peakMiB() const;

private:
    std::unique_ptr<XServer> xServer_;
    QProcess process_;
};

}  // namespace bench
