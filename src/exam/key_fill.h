#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bank/answer_key.h"

namespace exam {

// An answer key: question number to answer code and option count; nothing for a number
// outside the bank.
using KeyLookup = std::optional<bank::KeyEntry> (*)(int question) noexcept;

// What the key fill `napdapan` writes into one slot: `DA1` and `sodapa`.
struct SlotKey {
    std::string code;
    std::string options;
};

// The key fill over a sheet's question numbers (the texts of `hinh`), slot 1 first.
// A text that is not a number keeps the previous slot's number, and a number without a row
// keeps the previous slot's code and count; before the first row both are empty.
std::vector<SlotKey> keyFill(std::span<const std::string> questionTexts, KeyLookup key);

}  // namespace exam
