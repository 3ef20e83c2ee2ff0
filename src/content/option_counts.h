#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr int kMaxOptions = 9;

struct OptionCounts {
    std::vector<int> counts;  // counts[0] belongs to question 1
    std::string error;        // empty when the text was usable
};

// Reads one option count (1 to kMaxOptions) per line, a line per question, so
// a file written from the answer key can steer the pictures.
OptionCounts parseOptionCounts(std::string_view text, int questions);

}  // namespace content
