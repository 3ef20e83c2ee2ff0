#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/program.h"

namespace fuzz {

// A program the runs play.
struct Edition {
    const char* word;  // as --edition takes it
    void (*registerScreens)(tk::Program&);
    const char* startScreen;
};

const Edition& edition450();
const Edition& edition405();
// nullptr for a word that names no edition.
const Edition* editionNamed(std::string_view word);

}  // namespace fuzz
