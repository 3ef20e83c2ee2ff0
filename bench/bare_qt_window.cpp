// The floor of start-up and memory: a Qt program that opens one empty window, paints it once
// and exits.
#include <QApplication>
#include <QWidget>

#include "probe_report.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QWidget window;
    bench::afterFirstPaint([&](QObject* target) { return target == &window; }, [] {
        bench::report("first_paint_ns", bench::monotonicNs());
        bench::report("peak_rss_kb", bench::peakResidentKb());
        QCoreApplication::exit(0);
    });
    window.show();
    return qt.exec();
}
