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

// What a slot whose number has no row in the key gets: the code and count of the slot before
// (empty before the first row), or empty texts.
enum class MissingKeyRow { keepsThePreviousSlots, leavesTheSlotEmpty };

// The key fill over a sheet's question numbers (the texts of `hinh`), slot 1 first. Where the
// previous slot's values are kept, a text that is not a number also keeps the previous slot's
// number.
std::vector<SlotKey> keyFill(std::span<const std::string> questionTexts, KeyLookup key,
                             MissingKeyRow missing = MissingKeyRow::keepsThePreviousSlots);

}  // namespace exam
