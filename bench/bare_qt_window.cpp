// The floor of start-up, idle CPU and memory: a Qt program that opens one window and paints one
// line of text in it, as every real window pays the font set-up.
//   bare_qt_window          leaves once that window is painted and on the display
//   bare_qt_window idle     stays, idle, once it has said "ready"
//   bare_qt_window label W H FAMILY PIXELS BOLD TEXT
//                           stays too, with one label of that size and font showing TEXT,
//                           which turns left by a letter every 120 ms, as a banner does
//   bare_qt_window countdown W H FAMILY PIXELS BOLD
//                           stays too, with one label of that size and font counting the
//                           seconds down, once a second, as an exam's clock does
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "probe_report.h"

namespace {

constexpr int kLabelMs = 120;
constexpr int kCountdownMs = 1000;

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
    if (mode == "label" || mode == "countdown") {
        const QStringList a = QCoreApplication::arguments();
        label = std::make_unique<QLabel>(mode == "label" ? a.value(7) : QStringLiteral("59"), &window);
        label->setGeometry(20, 20, a.value(2).toInt(), a.value(3).toInt());
        QFont font(a.value(4));
        font.setPixelSize(a.value(5).toInt());
        font.setBold(a.value(6) == u"1");
        label->setFont(font);
        if (mode == "label") {
            QObject::connect(&ticks, &QTimer::timeout, [&label] {
                const QString text = label->text();
                label->setText(text.mid(1) + text.left(1));
            });
            ticks.start(kLabelMs);
        } else {
            QObject::connect(&ticks, &QTimer::timeout, [&label] {
                const int seconds = (label->text().toInt() + 59) % 60;
                label->setText(QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0')));
            });
            ticks.start(kCountdownMs);
        }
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
