#pragma once

namespace shell {

// Where the system puts a new window that asks for no place of its own (twips from the
// top-left corner of the screen).
struct Placement {
    int left, top;
};
inline constexpr Placement kSystemPlacement{1800, 1800};

}  // namespace shell
