// The benchmarks of what a user feels, each printed with its floor and ratio (scripts/bench.sh).
#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include "benched_programs.h"
#include "benchmarks.h"
#include "ratio_reporter.h"
#include "x_server.h"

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
    for (const bench::BenchedProgram& program : bench::benchedPrograms()) {
        bench::registerStartUp(program);
        bench::registerExamOpening(program);
        bench::registerQuestionMoves(program);
        bench::registerStudyPageTurn(program);
    }
    bench::registerLeftAlone(bench::benchedPrograms());
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::XServer::stopShared();
    return 0;
}
