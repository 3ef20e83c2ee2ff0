// The roads of the 405-question program, which starts on its intro.
#include "edition405/chonde.h"
#include "edition405/register_screens.h"
#include "program_roads.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace bench {
namespace {

// The user skips the intro with its button.
void skipTheIntro(tk::Form& intro) { intro.app.click(intro.ctl("Command1")); }

}  // namespace

const ProgramRoads& roads405() {
    static const ProgramRoads roads{.name = "Velomar",
                                    .registerScreens = edition405::registerScreens,
                                    .startScreen = edition405::kStartScreen,
                                    .menu = edition405::chonde::kName,
                                    .toTheMenu = skipTheIntro,
                                    .exam = std::nullopt,
                                    .study = std::nullopt};
    return roads;
}

}  // namespace bench
