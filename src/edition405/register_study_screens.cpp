#include "edition405/register_study_screens.h"

#include "edition405/ontap405.h"

namespace edition405 {

void registerStudyScreens(tk::Program& app) { app.registerScreen<ontap>(); }

}  // namespace edition405
