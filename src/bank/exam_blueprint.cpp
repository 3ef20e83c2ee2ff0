/*
 * Turns pool items into their stored texts, padding with leading zeros to the pool's width.
 */
#include "bank/exam_blueprint.h"

namespace bank {

std::string pool_item_text(const ExamPool& pool, std::size_t index) {
    std::string text = std::to_string(pool.items[index]);
    // Pads only shorter texts: at width 2, 7 becomes "07" and 21 stays "21".
    if (pool.text_width > 0 && text.size() < static_cast<std::size_t>(pool.text_width))
        text.insert(0, static_cast<std::size_t>(pool.text_width) - text.size(), '0');
    return text;
}

}  // namespace bank
