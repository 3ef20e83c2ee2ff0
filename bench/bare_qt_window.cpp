// The floor of start-up, idle CPU and memory: a Qt program that opens one window and paints one
// line of text in it, as every real window pays the font set-up.
//   bare_qt_window          leaves once that window is painted and on the display
//   bare_qt_window idle     stays, idle, once it has said "ready"
//   bare_qt_window label    stays too, its one label changing its text every 120 ms
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "probe_report.h"

namespace {

constexpr int kLabelMs = 120;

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
    const QString mode = QCoreApplication::arguments().value(1);
    OneLine window;
    window.resize(800, 600);
    std::unique_ptr<QLabel> label;
    QTimer ticks;
    if (mode == "label") {
        label = std::make_unique<QLabel>(&window);
        label->setGeometry(20, 20, 200, 30);
        QObject::connect(&ticks, &QTimer::timeout, [&label, n = 0]() mutable { label->setText(QString::number(++n)); });
        ticks.start(kLabelMs);
    }
    bench::afterFirstPaint([&](QObject* target) { return target == &window; }, [&] {
        bench::roundTripToTheDisplay();
        bench::report("first_paint_ns", bench::monotonicNs());
        bench::report("peak_rss_kb", bench::peakResidentKb());
        if (mode.isEmpty()) return QCoreApplication::exit(0);
        QTimer::singleShot(1000, [] { bench::report("ready", 1); });
    });
    window.show();
    return qt.exec();
}
