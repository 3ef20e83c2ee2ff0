// The floor of start-up and memory: a Qt program that opens one window, paints one line of
// text in it, as every real window pays the font set-up, and exits.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "probe_report.h"

namespace {

class OneLine : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Thi sát hạch lái xe"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    OneLine window;
    window.resize(800, 600);
    bench::afterFirstPaint([&](QObject* target) { return target == &window; }, [] {
        bench::report("first_paint_ns", bench::monotonicNs());
        bench::report("peak_rss_kb", bench::peakResidentKb());
        QCoreApplication::exit(0);
    });
    window.show();
    return qt.exec();
}
