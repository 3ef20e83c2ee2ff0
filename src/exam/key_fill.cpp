/*
 * Builds one SlotKey per question text, in order: each text is parsed to a number, looked up in
 * the key, and the result held in state carried across the loop. Resetting that state for each
 * text is what leaves unmatched slots empty.
 */
#include "exam/key_fill.h"

#include "toolkit/errors.h"
#include "toolkit/values.h"

namespace exam {

std::vector<SlotKey> keyFill(std::span<const std::string> questionTexts, KeyLookup key, MissingKeyRow missing) {
    std::vector<SlotKey> out;
    std::optional<int> question;
    SlotKey current;
    for (const std::string& text : questionTexts) {
        if (missing == MissingKeyRow::leavesTheSlotEmpty) {
            question.reset();
            current = {};
        }
        try {
            question = tk::CInt(text);
        } catch (const tk::Error&) {
        }
        if (question)
            if (auto row = key(*question)) current = {std::string(row->code), tk::CStr(row->options)};
        out.push_back(current);
    }
    return out;
}

}  // namespace exam
