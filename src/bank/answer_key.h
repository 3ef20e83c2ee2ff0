#pragma once
// The answer key `bangdapan` of the 450-question bank and the question groups of
// that bank (overview: 1-255 road law, 256-355 road signs, 356-450 traffic situations).
#include <optional>
#include <string_view>

namespace bank {

inline constexpr int kQuestionCount = 450;  // question numbers run from 1 to 450

// An inclusive range of question numbers.
struct QuestionRange {
    int first;
    int last;
    constexpr bool contains(int question) const noexcept { return question >= first && question <= last; }
    constexpr int size() const noexcept { return last - first + 1; }
};

inline constexpr QuestionRange kAllQuestions{1, 450};
inline constexpr QuestionRange kRoadLaw{1, 255};
inline constexpr QuestionRange kRoadSigns{256, 355};
inline constexpr QuestionRange kTrafficSituations{356, 450};

// One row of the key: the answer code (`madapan`, the digits of the correct options in ascending
// order, as text: "1", "2", "3", "4", "12", "13", "14", "23" or "34") and the option count (2, 3, 4).
// `code` refers to static storage and stays valid for the whole program.
struct KeyEntry {
    std::string_view code;
    int options;
};

// The row of question `question`, or nullopt when the number is not 1 to 450.
std::optional<KeyEntry> bangdapan(int question) noexcept;

}  // namespace bank
