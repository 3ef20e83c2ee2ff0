#include "exam/answer_codes.h"

#include <span>

namespace exam {
namespace {

struct Pattern {
    std::array<int, 4> ticks;
    const char* code;
    int value;
};

// In the order the sheet tests them; they exclude each other. The key holds only the first
// nine; four ticks read "123", as the practice sheets have always read them.
constexpr Pattern kPatterns[] = {
    {{1, 0, 0, 0}, "1", 1},   {{0, 1, 0, 0}, "2", 2},     {{0, 0, 1, 0}, "3", 3},
    {{0, 0, 0, 1}, "4", 4},   {{1, 1, 0, 0}, "12", 12},   {{0, 1, 1, 0}, "23", 23},
    {{0, 0, 1, 1}, "34", 34}, {{1, 0, 1, 0}, "13", 13},   {{1, 0, 0, 1}, "14", 14},
    {{1, 1, 0, 1}, "124", 0}, {{1, 1, 1, 1}, "123", 0},
};
constexpr std::span<const Pattern> kKeyPatterns(kPatterns, 9);

}  // namespace

std::string answerCode(const std::array<int, 4>& ticks, AnswerPatterns patterns) {
    std::span<const Pattern> tested = patterns == AnswerPatterns::eleven ? std::span<const Pattern>(kPatterns) : kKeyPatterns;
    for (const Pattern& p : tested)
        if (p.ticks == ticks) return p.code;
    return {};
}

std::vector<int> markedOptions(double keyValue) {
    for (const Pattern& p : kKeyPatterns) {
        if (keyValue != p.value) continue;
        std::vector<int> options;
        for (int option = 1; option <= 4; ++option)
            if (p.ticks[option - 1] == 1) options.push_back(option);
        return options;
    }
    return {};
}

}  // namespace exam
