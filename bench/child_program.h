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

// Runs a program to its end on the offscreen platform. Throws std::runtime_error when it
// cannot start, fails or takes longer than `timeoutMs`.
ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments = {},
                  int timeoutMs = 60'000);

}  // namespace bench
