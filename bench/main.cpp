// The benchmarks of what a user feels, each printed with its ratio (scripts/bench.sh).
#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include "benchmarks.h"
#include "ratio_reporter.h"

namespace {

// The offscreen platform cannot raise windows and says so every time; the rest is kept.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(u"This plugin does not support")) return;
    qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::registerExamOpening();
    bench::registerChildPrograms();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
