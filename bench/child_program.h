#pragma once
#include <map>
#include <string>
#include <vector>

namespace bench {

// What a child program reported ("name value" lines) and when it was started, on the
// monotonic clock the children report their times on.
struct ChildRun {
    long long startNs = 0;
    std::map<std::string, long long> values;

    long long at(const std::string& name) const;  // throws when the child did not report it
};

// Where a child draws: Qt's offscreen platform, or the benchmark's X server, whose work then
// counts too.
enum class Platform { Offscreen, XServer };
const char* platformName(Platform platform);

// Runs a program to its end, without a sound device. Throws std::runtime_error when it
// cannot start, fails or takes longer than `timeoutMs`.
ChildRun runChild(const std::string& program, Platform platform, const std::vector<std::string>& arguments = {},
                  int timeoutMs = 60'000);

}  // namespace bench
