/*
 * Maps song numbers 0 to 24 to their lengths in seconds.
 */
#include "bank/songs.h"

#include <array>

#include "bank/position_table.h"

namespace bank {
namespace {

constexpr std::array<int, kSongCount> kSeconds{
    /*  0 */ 158, 70, 205, 66, 187,
    /*  5 */ 45, 230, 263, 38, 154,
    /* 10 */ 96, 78, 70, 78, 289,
    /* 15 */ 239, 195, 204, 169, 289,
    /* 20 */ 274, 229, 267, 337, 262,
};

}  // namespace

// Passing first = 0 makes song 0 element 0: song 24 gives 262, and 25 or -1 gives nullopt.
std::optional<int> bangnhac(int song) noexcept { return atPosition(kSeconds, song, 0); }

}  // namespace bank
