// The study orders, the song table and the quick-study hints against the totals and samples
// they are known by.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "bank/hints.h"
#include "bank/songs.h"
#include "bank/study_orders.h"

namespace {

// Returns a sorted copy, so any permutation of 1..n compares equal to oneTo(n).
template <class Span> std::vector<int> sorted(Span order) {
    std::vector<int> v(order.begin(), order.end());
    std::sort(v.begin(), v.end());
    return v;
}

// Returns 1, 2, ..., n; n = 3 gives {1, 2, 3}.
std::vector<int> oneTo(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST(StudyOrders, EachIsAPermutationOfItsQuestions) {
    // Unlike the 405 edition's school order, this one repeats no question and misses none.
    EXPECT_EQ(sorted(bank::theotailieu()), oneTo(405));
    EXPECT_EQ(sorted(bank::thutuhocnhanh()), oneTo(135));
    // first<21> is a fixed-size subspan. Because the whole order is 1 to 135 and its first 21
    // positions are 1 to 21, positions 22 to 135 hold 22 to 135.
    auto first21 = sorted(bank::thutuhocnhanh().first<21>());
    EXPECT_EQ(first21, oneTo(21)) << "the first 21 positions hold questions 1 to 21";
}

TEST(StudyOrders, KnownPositionsAndPositionsWithoutARow) {
    // The function-pointer type selects the int overload of each order. That overload returns
    // nullopt for a position with no row.
    struct Case { std::optional<int> (*order)(int) noexcept; int position; std::optional<int> question; };
    const Case cases[] = {
        {bank::theotailieu, 1, 23},     {bank::theotailieu, 6, 197},   {bank::theotailieu, 23, 2},
        {bank::theotailieu, 30, 31},    {bank::theotailieu, 33, 34},   {bank::theotailieu, 34, 36},
        {bank::theotailieu, 181, 135},  {bank::theotailieu, 382, 339}, {bank::theotailieu, 405, 398},
        {bank::theotailieu, 406, {}},   {bank::theotailieu, 0, {}},    {bank::theotailieu, -1, {}},
        {bank::thutuhocnhanh, 1, 15},   {bank::thutuhocnhanh, 7, 1},   {bank::thutuhocnhanh, 22, 122},
        {bank::thutuhocnhanh, 34, 23},  {bank::thutuhocnhanh, 135, 77}, {bank::thutuhocnhanh, 136, {}},
        {bank::thutuhocnhanh, 0, {}},   {bank::thutuhocnhanh, -32768, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.order(c.position), c.question) << c.position;
    // Positions 30 to 33 hold 31 to 34, and position 34 then jumps to 36.
    for (int p = 30; p <= 33; ++p) EXPECT_EQ(bank::theotailieu(p), p + 1);
}

TEST(SongTable, TwentyFiveLengthsInSeconds) {
    const int expected[] = {158, 70, 205, 66, 187, 45, 230, 263, 38, 154, 96, 78, 70,
                            78, 289, 239, 195, 204, 169, 289, 274, 229, 267, 337, 262};
    // Song indices start at 0; -1 and 25 fall past both ends.
    for (int song = 0; song < bank::kSongCount; ++song) EXPECT_EQ(bank::bangnhac(song), expected[song]) << song;
    EXPECT_EQ(bank::bangnhac(-1), std::nullopt);
    EXPECT_EQ(bank::bangnhac(25), std::nullopt);
}

TEST(QuickStudyHints, RangesOfPositionsShareAHint) {
    // Hints compare byte for byte, including leading and trailing spaces.
    const std::string pairs = " Đóng mở ngoặc đơn ";
    const std::string rule = " Ưu tiên-làn đường - dừng đổ -Đường bộ = ý 2  ";
    const std::string rest = " Ghi nhớ các câu trên- Các câu òn lại đều là Ý 1 ";
    struct Case { int position; std::string hint; };
    // Positions 1–2, 4–7, 8–12 and 14–25 each share one hint, while 3 and 13 have their own. Every
    // other position gives an empty string, whether or not an order reaches it.
    const Case cases[] = {
        {1, pairs}, {2, pairs},
        {3, " Câu hỏi có từ : Ưu tiên-làn đường-dừng đổ-Đường bộ đáp án = ý 2 "},
        {4, rule}, {7, rule},
        {8, ": Cả hai , cả ba loai , cả ba đối tượng - loại trừ:... Ý NÊU TRÊN "}, {12, ": Cả hai , cả ba loai , cả ba đối tượng - loại trừ:... Ý NÊU TRÊN "},
        {13, " Ghi nhớ : Người điều khiển giao thông là CẢNH SÁT  - ý 3 "},
        {14, rest}, {25, rest},
        {0, ""}, {26, ""}, {135, ""}, {405, ""}, {-1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(bank::bangmeo(c.position), c.hint) << c.position;
}

}  // namespace
