/*
 * Registers this edition's own screens by type, then calls the shared, exam and study
 * registrations, so this one call makes every screen of the edition known.
 */
#include "edition405/register_screens.h"

#include "edition405/chonde.h"
#include "edition405/flash.h"
#include "edition405/hienketqua.h"
#include "edition405/kiemtra.h"
#include "edition405/nhapbaodanh.h"
#include "edition405/register_exam_screens.h"
#include "edition405/register_study_screens.h"
#include "edition405/side_screens.h"
#include "edition405/codeless_screens.h"

namespace edition405 {

void registerScreens(tk::Program& app) {
    app.registerScreen<flash>();
    app.registerScreen<chonde>();
    app.registerScreen<nhapbaodanh>();
    app.registerScreen<kiemtra>();
    app.registerScreen<hienketqua>();
    app.registerScreen<chodoi>();
    app.registerScreen<Form2>();
    registerSharedScreens(app);
    registerExamScreens(app);
    registerStudyScreens(app);
}

}  // namespace edition405
