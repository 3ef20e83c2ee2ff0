/*
 * Registers the ten shell screen types with the program, so that other screens can open them by
 * name through app.form.
 */
#include "shell/register_screens.h"

#include "shell/Form1.h"
#include "shell/THITHUCHANH.h"
#include "shell/chonde.h"
#include "shell/nen.h"
#include "shell/nhapbaodanh.h"
#include "shell/nhapbaodanh1.h"
#include "shell/password.h"
#include "shell/socau.h"
#include "shell/thutuc.h"

namespace shell {

void registerScreens(tk::Program& app) {
    app.registerScreen<chonde>();
    app.registerScreen<nhapbaodanh1>();
    app.registerScreen<nhapbaodanh>();
    app.registerScreen<Form1>();
    app.registerScreen<password>();
    app.registerScreen<thutuc>();
    app.registerScreen<THITHUCHANH>();
    app.registerScreen<thuchanh2>();
    app.registerScreen<nen>();
    app.registerScreen<socau>();
}

}  // namespace shell
