/*
 * Registers the 450-question edition's screens by calling, in turn, the registration of the shell,
 * study, exam, exam_a1 and practice modules.
 */
#include "apps/VelomarOrvanne/edition450.h"

#include "exam/register_screens.h"
#include "exam_a1/register_screens.h"
#include "practice/register_screens.h"
#include "shell/register_screens.h"
#include "study/register_screens.h"

namespace edition450 {

void registerScreens(tk::Program& app) {
    shell::registerScreens(app);
    study::registerScreens(app);
    exam::registerScreens(app);
    exam_a1::registerScreens(app);
    practice::registerScreens(app);
}

}  // namespace edition450
