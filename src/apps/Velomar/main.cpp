/*
 * Runs the 405-question edition in a Qt window from its start screen.
 */
#include "apps/app_runner.h"
#include "edition405/register_screens.h"

int main(int argc, char** argv) {
    return apps::runWithQt(argc, argv, {edition405::registerScreens, edition405::kStartScreen});
}
