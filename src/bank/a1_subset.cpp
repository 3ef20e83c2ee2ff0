// The A1 study order `bocauA1`, twenty positions a row.
#include "bank/a1_subset.h"

#include <array>

#include "bank/position_table.h"

namespace bank {
namespace {

// The array length is fixed by kA1SubsetSize, and any missing initializers would become zero, so
// the row markers (the position of each row's first entry) help check that all 150 entries are
// present: seven rows of 20 plus 10.
constexpr std::array<int, kA1SubsetSize> kBocauA1{
    /*   1 */ 1, 3, 4, 5, 7, 8, 9, 12, 13, 14, 16, 17, 19, 22, 24, 25, 26, 27, 28, 29,
    /*  21 */ 30, 31, 32, 35, 36, 38, 39, 45, 46, 47, 48, 50, 52, 53, 54, 55, 56, 57, 58, 59,
    /*  41 */ 60, 61, 65, 67, 68, 70, 71, 80, 83, 84, 85, 86, 87, 88, 89, 91, 92, 97, 98, 99,
    /*  61 */ 100, 101, 102, 103, 105, 112, 113, 117, 126, 127, 130, 131, 133, 134, 136, 186, 188, 193, 194, 197,
    /*  81 */ 256, 257, 258, 262, 263, 264, 265, 266, 268, 269, 270, 271, 274, 275, 276, 277, 278, 279, 280, 281,
    /* 101 */ 282, 283, 284, 285, 289, 290, 291, 298, 312, 324, 325, 345, 347, 349, 351, 356, 359, 361, 362, 364,
    /* 121 */ 368, 369, 372, 373, 374, 375, 376, 377, 378, 379, 386, 389, 394, 396, 397, 398, 407, 408, 409, 412,
    /* 141 */ 417, 422, 425, 428, 429, 430, 431, 434, 436, 437,
};

}  // namespace

// The span views static storage, so it stays valid for the whole program.
std::span<const int, kA1SubsetSize> bocauA1() noexcept { return kBocauA1; }

// atPosition with its default first = 1 maps position 1 to element 0; position 150 gives element
// 149 (437), and 0 or 151 give nullopt.
std::optional<int> bocauA1(int position) noexcept { return atPosition(kBocauA1, position); }

}  // namespace bank
