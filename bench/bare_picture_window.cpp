// The floor of a program's steps between pictures: the same work done the simplest way. A bare
// Qt window of the program's size holds every picture the program shows, decoded and stretched
// to its place ahead, and on each step's input (the same key, or a click at the same point)
// paints the next one. Its steps are timed as the probe times the program's, and reported
// under the same names.
//   bare_picture_window FLOOR_ARGUMENTS...   what the probe reported (floor_steps.h)
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "floor_steps.h"
#include "probe_input.h"
#include "probe_report.h"
#include "probe_steps.h"

namespace {

constexpr int kSettleMs = 500;  // after the first paint, before the first step

struct Shown {
    QRect area;
    QImage pixels;  // stretched to the area, in the format the window paints in
};

Shown prepared(const bench::PictureAt& picture) {
    const QImage decoded = QImageReader(QString::fromStdString(picture.path)).read();
    if (decoded.isNull()) qFatal("the picture %s did not decode", picture.path.c_str());
    return {picture.area, decoded.scaled(picture.area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32)};
}

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(std::vector<Shown> pictures) : pictures_(std::move(pictures)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    size_t shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const Shown& picture = pictures_[shown_];
        if (!picture.area.contains(event->rect())) p.fillRect(event->rect(), Qt::white);
        p.drawImage(picture.area.topLeft(), picture.pixels);
    }
    void keyPressEvent(QKeyEvent*) override { next(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) next();
    }

private:
    void next() {
        if (shown_ + 1 == pictures_.size()) return;
        const QRect before = pictures_[shown_].area;
        ++shown_;
        update(before.united(pictures_[shown_].area));
    }

    std::vector<Shown> pictures_;
    size_t shown_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const std::optional<bench::FloorSteps> floor = bench::floorStepsFrom(QCoreApplication::arguments().mid(1));
    if (!floor) {
        qCritical("usage: bare_picture_window FLOOR_ARGUMENTS... (as a probe reports them)");
        return 2;
    }
    std::vector<Shown> pictures{prepared(floor->first)};
    for (const bench::FloorStep& step : floor->steps) pictures.push_back(prepared(step.shows));
    PictureWindow window(std::move(pictures));
    window.resize(floor->window);

    std::vector<bench::TimedStep> steps;
    for (size_t i = 0; i < floor->steps.size(); ++i) {
        const bench::FloorStep& step = floor->steps[i];
        std::function<void()> input = step.key ? bench::keyPress(window, step.key)
                                               : [&window, at = step.click] { bench::clickAt(window, at); };
        steps.push_back({input, [&window, i] { return window.shown() == i + 1; }, nullptr});
    }
    bench::afterFirstPaint([&](QObject* target) { return target == &window; }, [&] {
        QTimer::singleShot(kSettleMs, [&] {
            bench::runTimedSteps(steps, [&](const bench::StepTimes& times) {
                for (size_t i = 0; i < times.stepsNs.size(); ++i)
                    bench::report((floor->steps[i].series + "_ns").c_str(), times.stepsNs[i]);
                QCoreApplication::exit(0);
            });
        });
    });
    window.show();
    return qt.exec();
}
