/*
 * Finds the memory hint of a quick-study position by scanning rows of inclusive position ranges.
 */
#include "bank/hints.h"

namespace bank {
namespace {

struct HintRow {
    int first, last;
    std::string_view text;
};

// Rows are checked in order and the first match wins. The ranges run without gaps from 1 to 25.
constexpr HintRow kHints[] = {
    {1, 2, " Đóng mở ngoặc đơn "},
    {3, 3, " Câu hỏi có từ : Ưu tiên-làn đường-dừng đổ-Đường bộ đáp án = ý 2 "},
    {4, 7, " Ưu tiên-làn đường - dừng đổ -Đường bộ = ý 2  "},
    {8, 12, ": Cả hai , cả ba loai , cả ba đối tượng - loại trừ:... Ý NÊU TRÊN "},
    {13, 13, " Ghi nhớ : Người điều khiển giao thông là CẢNH SÁT  - ý 3 "},
    {14, 25, " Ghi nhớ các câu trên- Các câu òn lại đều là Ý 1 "},
};

}  // namespace

std::string_view bangmeo(int position) noexcept {
    for (const HintRow& row : kHints)
        if (position >= row.first && position <= row.last) return row.text;
    // A position outside every row, such as 0 or 26, gets an empty view.
    return {};
}

}  // namespace bank
