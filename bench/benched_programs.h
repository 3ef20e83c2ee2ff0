#pragma once
#include <string>
#include <vector>

#include "program_roads.h"

namespace bench {

// A program under benchmark: its roads, the folder it runs from (its pictures) and its probe.
struct BenchedProgram {
    const ProgramRoads& roads;
    std::string folder;
    std::string probe;
};

const std::vector<BenchedProgram>& benchedPrograms();

// The floor every program's start-up, idle CPU and memory is measured against.
inline constexpr const char* kBareWindow = BARE_QT_WINDOW;
// The floor of the steps between pictures (bare_picture_window.cpp).
inline constexpr const char* kBarePictureWindow = BARE_PICTURE_WINDOW;

}  // namespace bench
