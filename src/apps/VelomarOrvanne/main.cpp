/*
 * Runs the 450-question edition in a Qt window from its menu.
 */
#include "apps/VelomarOrvanne/edition450.h"
#include "apps/app_runner.h"

int main(int argc, char** argv) {
    return apps::runWithQt(argc, argv, {edition450::registerScreens, edition450::kStartScreen});
}
