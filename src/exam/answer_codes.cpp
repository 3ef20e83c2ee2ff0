#include "exam/answer_codes.h"

namespace exam {
namespace {

struct Pattern {
    std::array<int, 4> ticks;
    const char* code;
    int value;
};

// In the order the sheet tests them; they exclude each other.
constexpr Pattern kPatterns[] = {
    {{1, 0, 0, 0}, "1", 1},   {{0, 1, 0, 0}, "2", 2},   {{0, 0, 1, 0}, "3", 3},
    {{0, 0, 0, 1}, "4", 4},   {{1, 1, 0, 0}, "12", 12}, {{0, 1, 1, 0}, "23", 23},
    {{0, 0, 1, 1}, "34", 34}, {{1, 0, 1, 0}, "13", 13}, {{1, 0, 0, 1}, "14", 14},
};

}  // namespace

std::string answerCode(const std::array<int, 4>& ticks) {
    for (const Pattern& p : kPatterns)
        if (p.ticks == ticks) return p.code;
    return {};
}

std::vector<int> markedOptions(double keyValue) {
    for (const Pattern& p : kPatterns) {
        if (keyValue != p.value) continue;
        std::vector<int> options;
        for (int option = 1; option <= 4; ++option)
            if (p.ticks[option - 1] == 1) options.push_back(option);
        return options;
    }
    return {};
}

}  // namespace exam
