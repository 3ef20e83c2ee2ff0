// The program started as a user starts it, leaving once its main menu has been painted.
#include <QCoreApplication>

#include "apps/VelomarOrvanne/edition450.h"
#include "apps/app_runner.h"
#include "probe_report.h"
#include "screen_windows.h"

namespace {

void leaveAfterTheMenuIsPainted() {
    bench::afterFirstPaint([](QObject* target) { return bench::windowOfScreen(target, edition450::kStartScreen); },
                           [] {
                               bench::report("first_paint_ns", bench::monotonicNs());
                               bench::report("peak_rss_kb", bench::peakResidentKb());
                               QCoreApplication::exit(0);
                           });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(leaveAfterTheMenuIsPainted)

int main(int argc, char** argv) {
    return apps::runWithQt(argc, argv, {edition450::registerScreens, edition450::kStartScreen});
}
