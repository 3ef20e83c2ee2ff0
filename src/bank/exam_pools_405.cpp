// The exam blueprint `cautrucde` of the 405-question exam screen: seven pools in their stored
// order, the seven draw procedures and the built-in numbers of the 30 slots.
#include "bank/exam_pools_405.h"

#include <array>

namespace bank::exam_405 {
namespace {

// `bode1a`: questions 1 to 21, stored as "01" ... "21".
constexpr std::array<int, 21> k_bode1a{
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21,
};

// `bode1e`: questions 122 to 133.
constexpr std::array<int, 12> k_bode1e{
    122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
};

// `bode1b`: questions 22 to 121 with 110 twice (items 88 and 89), then 134 and 135.
constexpr std::array<int, 103> k_bode1b{
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
    67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81,
    82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
    97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 110,
    111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 134, 135,
};

// `bode1c`: questions 136 to 175.
constexpr std::array<int, 40> k_bode1c{
    136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150,
    151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165,
    166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
};

// `bode1d`: questions 176 to 225.
constexpr std::array<int, 50> k_bode1d{
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190,
    191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205,
    206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220,
    221, 222, 223, 224, 225,
};

// `bode2`: questions 226 to 325.
constexpr std::array<int, 100> k_bode2{
    226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240,
    241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255,
    256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270,
    271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285,
    286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300,
    301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315,
    316, 317, 318, 319, 320, 321, 322, 323, 324, 325,
};

// `bode3`: questions 326 to 405.
constexpr std::array<int, 80> k_bode3{
    326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340,
    341, 342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 352, 353, 354, 355,
    356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370,
    371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382, 383, 384, 385,
    386, 387, 388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400,
    401, 402, 403, 404, 405,
};

constexpr std::array<ExamPool, kPoolCount> kPools{{
    {"bode1a", k_bode1a, 2},
    {"bode1e", k_bode1e, 0},
    {"bode1b", k_bode1b, 0},
    {"bode1c", k_bode1c, 0},
    {"bode1d", k_bode1d, 0},
    {"bode2", k_bode2, 0},
    {"bode3", k_bode3, 0},
}};

constexpr std::size_t idx(Pool p) { return static_cast<std::size_t>(p); }

// In the order of the calls of `napdeoto_Click`. Every procedure removes what it draws, so all
// are group draws with n = c - k; for a one-slot procedure c - k is its constant count.
//  procedure     slots   pool                 c     n
constexpr std::array<DrawStep, 7> kSteps{{
    {"laycau1a", 1, 2, idx(Pool::bode1a), 22, true},   // 22 - k
    {"laycau1e", 3, 3, idx(Pool::bode1e), 15, true},   // 12
    {"laycau1b", 4, 10, idx(Pool::bode1b), 106, true}, // 106 - k, one below the pool's count
    {"laycau1c", 11, 11, idx(Pool::bode1c), 51, true}, // 40
    {"laycau1d", 12, 12, idx(Pool::bode1d), 62, true}, // 50
    {"laycau2", 13, 22, idx(Pool::bode2), 113, true},  // 113 - k
    {"laycau3", 23, 30, idx(Pool::bode3), 103, true},  // 103 - k
}};

constexpr ExamBlueprint kBlueprint{kSlots, kPools, kSteps};

// Stored captions of `hinh`(1) to `hinh`(30), slot 1 first.
constexpr std::array<int, kSlots> kBuiltin{
    2, 18, 124, 88, 77, 99, 55, 29, 66, 108, 160, 202, 266, 287, 229,
    311, 304, 230, 247, 235, 288, 299, 366, 379, 388, 400, 396, 344, 356, 368,
};

}  // namespace

const ExamBlueprint& cautrucde() noexcept { return kBlueprint; }

std::span<const int> pool(Pool p) noexcept { return kPools[idx(p)].items; }

std::span<const int, kSlots> builtin_numbers() noexcept { return kBuiltin; }

}  // namespace bank::exam_405
