#pragma once
// The song table `bangnhac` of the study screens' background music.
#include <optional>

namespace bank {

inline constexpr int kSongCount = 25;  // songs 0 to 24, "\audio\<n>.mid"

// The length in seconds of song `song`, or nullopt when there is no such song.
std::optional<int> bangnhac(int song) noexcept;

}  // namespace bank
