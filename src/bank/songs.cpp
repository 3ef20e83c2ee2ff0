#include "bank/songs.h"

#include <array>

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

std::optional<int> bangnhac(int song) noexcept {
    if (song < 0 || song >= kSongCount) return std::nullopt;
    return kSeconds[static_cast<std::size_t>(song)];
}

}  // namespace bank
