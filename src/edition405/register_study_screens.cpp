#include "edition405/register_study_screens.h"

#include <memory>

#include "edition405/ontap405.h"
#include "edition405/study405.h"

namespace edition405 {

void registerStudyScreens(tk::Program& app) {
    app.registerScreen<ontap>();
    for (const Study405Setup* setup : {&kFrhoc405, &kDayluat405})
        app.registerScreen(setup->name, [setup](tk::Program& p) { return std::make_unique<StudyScreen405>(p, *setup); });
}

}  // namespace edition405
