/*
 * Builds one Edition record per program, each on first use and kept for the process, and finds a
 * record by its --edition word.
 */
#include "editions.h"

#include "apps/VelomarOrvanne/edition450.h"
#include "edition405/register_screens.h"

namespace fuzz {

const Edition& edition450() {
    static const Edition edition{"450", edition450::registerScreens, edition450::kStartScreen};
    return edition;
}

const Edition& edition405() {
    static const Edition edition{"405", edition405::registerScreens, edition405::kStartScreen};
    return edition;
}

const Edition* editionNamed(std::string_view word) {
    // Words are compared exactly. Any other word gives nullptr.
    for (const Edition* e : {&edition450(), &edition405()})
        if (word == e->word) return e;
    return nullptr;
}

}  // namespace fuzz
