/*
 * Runs timed steps one at a time from the event loop. For each step, StepRunner starts a clock and
 * a timeout, then gives the input. An application-wide event filter notes every window paint while
 * a step waits and queues afterPaint to run once the paint is over. afterPaint checks whether the
 * step's frame is shown, waits for the display, records the time, and may then time a decode of
 * the step's picture before pausing for the next step. After the last step the runner removes its
 * filter, calls `done` and deletes itself.
 */
#include "probe_steps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <QWidget>

#include "probe_report.h"

namespace bench {
namespace {

constexpr int kPauseMs = 50;  // between steps, so that each starts from a window at rest
// A step that passes this many milliseconds without its frame ends the program with code 3.
constexpr int kStepTimeoutMs = 5000;

// The time covers reading the file as well as decoding it, and is returned even when decoding
// fails.
long long decodingNs(const std::string& path) {
    const long long start = monotonicNs();
    QImage image = QImageReader(QString::fromStdString(path)).read();
    const long long end = monotonicNs();
    if (image.isNull()) qWarning("the picture %s did not decode", path.c_str());
    return end - start;
}

class StepRunner : public QObject {
public:
    // The runner is parented to the application, so runTimedSteps holds no pointer to it; the
    // first step starts after a pause.
    StepRunner(std::vector<TimedStep> steps, std::function<void(const StepTimes&)> done)
        : QObject(QCoreApplication::instance()), steps_(std::move(steps)), done_(std::move(done)) {
        timeout_.setSingleShot(true);
        connect(&timeout_, &QTimer::timeout, this, [this] {
            // next_ still indexes the step that timed out.
            qCritical("step %zu: its frame was not painted", next_);
            QCoreApplication::exit(3);
        });
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(kPauseMs, this, [this] { start(); });
    }

protected:
    // The paint is still to come when its event is filtered; a queued call runs once it and
    // the window's flush are over.
    bool eventFilter(QObject* target, QEvent* event) override {
        // Several paints may queue several calls to afterPaint; once one of them clears waiting_,
        // the rest return at once.
        if (waiting_ && event->type() == QEvent::Paint && target->isWidgetType() &&
            static_cast<QWidget*>(target)->isWindow())
            QMetaObject::invokeMethod(this, [this] { afterPaint(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void start() {
        if (next_ == steps_.size()) {
            QCoreApplication::instance()->removeEventFilter(this);
            done_(times_);
            deleteLater();
            return;
        }
        waiting_ = true;
        timeout_.start(kStepTimeoutMs);
        startNs_ = monotonicNs();
        steps_[next_].input();
    }

    void afterPaint() {
        // A paint that is not yet the step's frame leaves the step waiting for the next paint,
        // with its timeout still running.
        if (!waiting_ || !steps_[next_].shown()) return;
        // The round trip comes before the clock is read, so the time includes the display's
        // handling of the frame.
        roundTripToTheDisplay();
        const long long figure = monotonicNs() - startNs_;
        waiting_ = false;
        timeout_.stop();
        times_.stepsNs.push_back(figure);
        // Steps without a picture function add no entry, so pictures and decodesNs can be shorter
        // than stepsNs.
        if (steps_[next_].picture) {
            times_.pictures.push_back(steps_[next_].picture());
            times_.decodesNs.push_back(decodingNs(times_.pictures.back()));
        }
        // next_ is advanced before the pause, so start sees the end once the last step is counted.
        ++next_;
        QTimer::singleShot(kPauseMs, this, [this] { start(); });
    }

    std::vector<TimedStep> steps_;
    std::function<void(const StepTimes&)> done_;
    StepTimes times_;
    size_t next_ = 0;
    bool waiting_ = false;
    long long startNs_ = 0;
    QTimer timeout_;
};

}  // namespace

void runTimedSteps(std::vector<TimedStep> steps, std::function<void(const StepTimes&)> done) {
    new StepRunner(std::move(steps), std::move(done));
}

}  // namespace bench
