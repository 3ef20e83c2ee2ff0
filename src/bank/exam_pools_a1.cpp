// The class A1 exam blueprint `cautrucde` of `thiA1` and `thiBA1`: six pools in
// their stored order, the six draw procedures and the built-in numbers of the 20 slots.
#include "bank/exam_pools_a1.h"

#include <array>

namespace bank::exam_a1 {
namespace {

// `bode1a`: slot 1.
constexpr std::array<int, 13> k_bode1a{
    1, 3, 4, 5, 7, 8, 9, 12, 13, 14, 16, 17, 19,
};

// `bode1`: slots 2 to 8.
constexpr std::array<int, 59> k_bode1{
    22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 38, 39, 45,
    46, 47, 48, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 65,
    67, 68, 70, 71, 80, 83, 84, 85, 86, 87, 88, 89, 91, 92, 97,
    98, 99, 100, 101, 102, 103, 105, 112, 113, 117, 126, 127, 130, 131,
};

// `bode1b`: slot 9.
constexpr std::array<int, 3> k_bode1b{133, 134, 136};

// `bode1c`: slot 10.
constexpr std::array<int, 5> k_bode1c{186, 188, 193, 194, 197};

// `bode2`: slots 11 to 15.
constexpr std::array<int, 35> k_bode2{
    256, 257, 258, 262, 263, 264, 265, 266, 268, 269, 270, 271, 274, 275, 276,
    277, 278, 279, 280, 281, 282, 283, 284, 285, 289, 290, 291, 298, 312, 324,
    325, 345, 347, 349, 351,
};

// `bode3`: slots 16 to 20.
constexpr std::array<int, 35> k_bode3{
    356, 359, 361, 362, 364, 368, 369, 372, 373, 374, 375, 376, 377, 378, 379,
    386, 389, 394, 396, 397, 398, 407, 408, 409, 412, 417, 422, 425, 428, 429,
    430, 431, 434, 436, 437,
};

constexpr std::array<ExamPool, kPoolCount> kPools{{
    {"bode1a", k_bode1a, 0},
    {"bode1", k_bode1, 0},
    {"bode1b", k_bode1b, 0},
    {"bode1c", k_bode1c, 0},
    {"bode2", k_bode2, 0},
    {"bode3", k_bode3, 0},
}};

constexpr std::size_t idx(Pool p) { return static_cast<std::size_t>(p); }

// In the order of the calls of `napdeoto_Click`.
//  procedure     slots   pool                   n (single) / c (group, n = c - k)   group
constexpr std::array<DrawStep, 6> kSteps{{
    {"rutnhom1", 2, 8, idx(Pool::bode1), 61, true},
    {"rutcau1", 1, 1, idx(Pool::bode1a), 13, false},
    {"rutcau9", 9, 9, idx(Pool::bode1b), 3, false},
    {"rutcau10", 10, 10, idx(Pool::bode1c), 5, false},
    {"rutnhom2", 11, 15, idx(Pool::bode2), 46, true},
    {"rutnhom3", 16, 20, idx(Pool::bode3), 51, true},
}};

constexpr ExamBlueprint kBlueprint{kSlots, kPools, kSteps};

// Stored captions of `hinh`(1) to `hinh`(20), slot 1 first.
constexpr std::array<int, kSlots> kBuiltinThiA1{
    1, 22, 50, 57, 47, 38, 50, 25, 134, 194, 256, 281, 266, 289, 275, 408, 378, 362, 356, 412,
};
constexpr std::array<int, kSlots> kBuiltinThiBA1{
    8, 22, 32, 39, 48, 57, 45, 39, 133, 193, 257, 275, 270, 277, 289, 398, 356, 359, 397, 412,
};

}  // namespace

const ExamBlueprint& cautrucde() noexcept { return kBlueprint; }

std::span<const int> pool(Pool p) noexcept { return kPools[idx(p)].items; }

std::span<const int, kSlots> builtin_numbers(Layout layout) noexcept {
    return layout == Layout::thiA1 ? std::span<const int, kSlots>(kBuiltinThiA1)
                                   : std::span<const int, kSlots>(kBuiltinThiBA1);
}

}  // namespace bank::exam_a1
