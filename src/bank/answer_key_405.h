#pragma once
// The answer key `bangdapan405` of the 405-question bank: one correct option per question.
#include <optional>

#include "bank/answer_key.h"

namespace bank {

inline constexpr int kQuestionCount405 = 405;  // question numbers run from 1 to 405

// One row: the single correct option (1 to 4, never above the count) and the option count (2 to 4).
struct KeyEntry405 {
    int option;
    int options;
};

// The row of question `question`, or nullopt when the number is not 1 to 405.
std::optional<KeyEntry405> bangdapan405(int question) noexcept;

// The same row as an answer code: the correct option's digit as text ("1" to "4").
std::optional<KeyEntry> bangdapan405_code(int question) noexcept;

}  // namespace bank
