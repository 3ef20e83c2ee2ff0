/*
 * Registers ontap, frhoc, hoca1 and dayluat with the program, so that screens can open one another
 * by name.
 */
#include "study/register_screens.h"

#include "study/dayluat.h"
#include "study/frhoc.h"
#include "study/hoca1.h"
#include "study/ontap.h"

namespace study {

void registerScreens(tk::Program& app) {
    app.registerScreen<ontap>();
    app.registerScreen<frhoc>();
    app.registerScreen<hoca1>();
    app.registerScreen<dayluat>();
}

}  // namespace study
