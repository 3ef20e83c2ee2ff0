/*
 * Registers the review menu and both study screens by their types, each under its own kName.
 */
#include "edition405/register_study_screens.h"

#include "edition405/ontap405.h"
#include "edition405/study405.h"

namespace edition405 {

void registerStudyScreens(tk::Program& app) {
    app.registerScreen<ontap>();
    app.registerScreen<frhoc>();
    app.registerScreen<dayluat>();
}

}  // namespace edition405
