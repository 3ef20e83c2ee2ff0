// A program under benchmark, started as a user starts it and watched from inside:
//   probe start-up              leaves once its main menu has been painted; a program that
//                               starts on another screen is taken to the menu as soon as
//                               that screen has been painted
//   probe idle exam|study S     takes the road to an exam screen (waiting for all its pictures,
//                               then looking at every question, back to the first) or to the
//                               study screen, lets it settle, then leaves it alone for S seconds
//                               and reports the CPU it and the X server used meanwhile
// Each reports "name value" lines (probe_report.h), peak memory included. The program's roads
// come from PROGRAM_ROADS, a function of program_roads.h.
#include <QCoreApplication>
#include <QTimer>
#include <memory>

#include "apps/app_runner.h"
#include "probe_report.h"
#include "program_roads.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/qt/screen_window.h"

namespace {

constexpr int kPollMs = 50;
constexpr int kSettleMs = 1000;  // the paints of the last pictures and the road's last clicks

const bench::ProgramRoads& roads() { return bench::PROGRAM_ROADS(); }

QString argument(int i) { return QCoreApplication::arguments().value(i); }

void reportAndLeave() {
    bench::report("peak_rss_kb", bench::peakResidentKb());
    QCoreApplication::exit(0);
}

void leaveAlone(int seconds) {
    QTimer::singleShot(kSettleMs, [seconds] {
        bench::CpuTimes start = bench::cpuTimes();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [start] {
            bench::CpuTimes end = bench::cpuTimes();
            bench::report("wall_ns", end.wallNs - start.wallNs);
            bench::report("program_cpu_ns", end.programNs - start.programNs);
            bench::report("x_server_cpu_ns", end.xServerNs - start.xServerNs);
            reportAndLeave();
        });
    });
}

// The exam screen loads its pictures in timed batches; the last batch switches the loader off.
void onceThePicturesAreIn(tk::Program& app, std::function<void(tk::Form&)> then) {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, &app, then] {
        tk::Form* exam = bench::shownExamScreen(*roads().exam, app);
        if (!exam || exam->ctl(roads().exam->pictureLoader).Enabled) return;
        poll->stop();
        poll->deleteLater();
        then(*exam);
    });
    poll->start(kPollMs);
}

// One question a poll, so that each picture is painted, as a candidate's look would paint it:
// from the second to the last, then back to the first.
void lookAtEveryQuestion(tk::Form& exam, std::function<void()> then) {
    auto* poll = new QTimer(QCoreApplication::instance());
    auto looked = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, &exam, looked, then] {
        const int questions = roads().exam->questions;
        const int slot = *looked + 2 <= questions ? *looked + 2 : 1;
        roads().exam->goToQuestion(exam, slot);
        if (++*looked < questions) return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start(kPollMs);
}

void takeTheRoad(tk::Program& app) {
    if (argument(1) == "start-up") {
        bench::report("first_paint_ns", bench::monotonicNs());
        return reportAndLeave();
    }
    bool ok = false;
    const int seconds = argument(3).toInt(&ok);
    const bool exam = argument(2) == "exam" && roads().exam, study = argument(2) == "study" && roads().study;
    if (argument(1) != "idle" || !(exam || study) || !ok || seconds <= 0) {
        qCritical("usage: probe start-up | probe idle exam|study SECONDS");
        return QCoreApplication::exit(2);
    }
    if (exam) {
        roads().exam->fromTheMenu(app);
        onceThePicturesAreIn(app, [seconds](tk::Form& exam) {
            lookAtEveryQuestion(exam, [seconds] { leaveAlone(seconds); });
        });
    } else {
        roads().study->fromTheMenu(app);
        leaveAlone(seconds);
    }
}

// Calls `then` with the screen once the first window showing a screen of that name has been painted.
void afterFirstPaintOf(const std::string& screen, std::function<void(tk::Form&)> then) {
    auto painted = std::make_shared<tk::ScreenWindow*>(nullptr);
    auto showsTheScreen = [painted, screen](QObject* target) {
        auto* window = dynamic_cast<tk::ScreenWindow*>(target);
        if (!window || !window->form() || window->form()->name != screen) return false;
        *painted = window;
        return true;
    };
    bench::afterFirstPaint(showsTheScreen, [painted, then] { then(*(*painted)->form()); });
}

void watchForTheMenu() {
    const bench::ProgramRoads& r = roads();
    auto takeTheRoadFromTheMenu = [](tk::Form& menu) { takeTheRoad(menu.app); };
    if (!r.toTheMenu) return afterFirstPaintOf(r.menu, takeTheRoadFromTheMenu);
    afterFirstPaintOf(r.startScreen, [takeTheRoadFromTheMenu](tk::Form& start) {
        bench::report("start_screen_paint_ns", bench::monotonicNs());
        afterFirstPaintOf(roads().menu, takeTheRoadFromTheMenu);
        roads().toTheMenu(start);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheMenu)

int main(int argc, char** argv) {
    return apps::runWithQt(argc, argv, {roads().registerScreens, roads().startScreen});
}
