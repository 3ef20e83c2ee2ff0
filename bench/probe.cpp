// A program under benchmark, started as a user starts it and watched from inside:
//   probe start-up          leaves once its first window has been painted and is on the display
//   probe idle exam|study   takes the road to an exam screen (waiting for all its pictures, then
//                           looking at every question, back to the first) or to the study screen,
//                           lets it settle, says "ready" and stays until it is ended; the benchmark
//                           reads its CPU and memory from outside
//   probe moves             on the exam screen with all its pictures in, goes with the arrow keys
//                           from the first question to the last (first visits) and back (revisits)
//   probe turns N           turns the study screen N pages on with clicks on its forward arrow
// Steps are timed until their frame is on the display, each beside decoding the picture it shows
// (probe_steps.h), and what a bare window needs to repeat them is reported too (floor_steps.h).
// Each reports "name value" lines (probe_report.h). A program that starts on another screen is
// taken to its menu as soon as that screen has been painted. The program's roads come from
// PROGRAM_ROADS, a function of program_roads.h.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "apps/app_runner.h"
#include "floor_steps.h"
#include "probe_input.h"
#include "probe_report.h"
#include "probe_steps.h"
#include "program_roads.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/qt/screen_window.h"
#include "toolkit/qt/twips.h"

namespace {

constexpr int kPollMs = 50;
constexpr int kSettleMs = 1000;  // the paints of the last pictures and the road's last clicks

const bench::ProgramRoads& roads() { return bench::PROGRAM_ROADS(); }

QString argument(int i) { return QCoreApplication::arguments().value(i); }

void leave(int code = 0) {
    if (code == 0) bench::report("peak_rss_kb", bench::peakResidentKb());
    QCoreApplication::exit(code);
}

QWidget& windowOf(const tk::Form& form) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<tk::ScreenWindow*>(w); window && window->form() == &form) return *window;
    qFatal("the screen %s has no window", form.name.c_str());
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

void sayReady() {
    QTimer::singleShot(kSettleMs, [] { bench::report("ready", 1); });
}

// A move with an arrow key to question `slot`, whose picture then shows.
bench::TimedStep move(tk::Form& exam, int key, int slot) {
    return {bench::keyPress(windowOf(exam), key),
            [&exam, slot] { return roads().exam->pictureOf(exam, slot).Visible.get(); },
            [&exam, slot] { return roads().exam->pictureOf(exam, slot).picture().path; }};
}

// Each step's time as `series`_ns, and the time to decode its picture as `series`_decode_ns.
void reportSeries(const std::string& series, const bench::StepTimes& times) {
    for (size_t i = 0; i < times.stepsNs.size(); ++i) {
        bench::report((series + "_ns").c_str(), times.stepsNs[i]);
        bench::report((series + "_decode_ns").c_str(), times.decodesNs[i]);
    }
}

bench::PictureAt pictureAt(tk::Form& form, const tk::Control& picture) {
    return {tk::toPixels(form.screenRect(picture)), picture.picture().path};
}

// The arrow keys go along the question buttons, whose pictures are all in; the first question
// is on view when the exam opens.
void moveThroughTheQuestions(tk::Form& exam) {
    const bench::ExamRoad& road = *roads().exam;
    std::vector<bench::TimedStep> firstVisits, revisits;
    bench::FloorSteps floor{windowOf(exam).size(), pictureAt(exam, road.pictureOf(exam, 1)), {}};
    auto step = [&](const char* series, int key, int slot, std::vector<bench::TimedStep>& steps) {
        steps.push_back(move(exam, key, slot));
        floor.steps.push_back({series, key, {}, pictureAt(exam, road.pictureOf(exam, slot))});
    };
    for (int slot = 2; slot <= road.questions; ++slot) step("first_visit", Qt::Key_Right, slot, firstVisits);
    for (int slot = road.questions - 1; slot >= 1; --slot) step("revisit", Qt::Key_Left, slot, revisits);
    bench::reportFloorSteps(floor);
    bench::runTimedSteps(firstVisits, [revisits](const bench::StepTimes& first) {
        reportSeries("first_visit", first);
        bench::runTimedSteps(revisits, [](const bench::StepTimes& again) {
            reportSeries("revisit", again);
            leave();
        });
    });
}

// Each click on the forward arrow turns to a page of another picture.
void turnPages(tk::Form& study, int turns) {
    const bench::StudyRoad& road = *roads().study;
    auto before = std::make_shared<std::string>();
    auto shownPath = [&study, road] { return study.ctl(road.picture).picture().path; };
    const QPoint arrow = tk::toPixels(study.screenRect(study.ctl(road.forwardArrow))).center();
    const bench::PictureAt first = pictureAt(study, study.ctl(road.picture));
    std::vector<bench::TimedStep> steps;
    for (int i = 0; i < turns; ++i)
        steps.push_back({[&study, arrow, before, shownPath] {
                             *before = shownPath();
                             bench::clickAt(windowOf(study), arrow);
                         },
                         [before, shownPath] { return shownPath() != *before; }, shownPath});
    bench::runTimedSteps(steps, [&study, arrow, first](const bench::StepTimes& times) {
        bench::FloorSteps floor{windowOf(study).size(), first, {}};
        for (const std::string& picture : times.pictures)
            floor.steps.push_back({"page_turn", 0, arrow, {first.area, picture}});
        bench::reportFloorSteps(floor);
        reportSeries("page_turn", times);
        leave();
    });
}

void usage() {
    qCritical("usage: probe start-up | probe idle exam|study | probe moves | probe turns N");
    leave(2);
}

// From the painted menu, the road the arguments name.
void takeTheRoad(tk::Program& app) {
    const QString mode = argument(1), screen = argument(2);
    bool ok = false;
    if (mode == "idle" && screen == "exam" && roads().exam) {
        roads().exam->fromTheMenu(app);
        onceThePicturesAreIn(app, [](tk::Form& exam) { lookAtEveryQuestion(exam, sayReady); });
    } else if (mode == "idle" && screen == "study" && roads().study) {
        roads().study->fromTheMenu(app);
        sayReady();
    } else if (mode == "moves" && roads().exam) {
        roads().exam->fromTheMenu(app);
        onceThePicturesAreIn(app, moveThroughTheQuestions);
    } else if (const int turns = screen.toInt(&ok); mode == "turns" && ok && turns > 0 && roads().study) {
        roads().study->fromTheMenu(app);
        QTimer::singleShot(kSettleMs, [&app, turns] { turnPages(*app.existing(roads().study->screen), turns); });
    } else {
        usage();
    }
}

// Calls `then` with the screen once the first window showing a screen of that name has been
// painted.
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

void watchTheStart() {
    const bench::ProgramRoads& r = roads();
    if (argument(1) == "start-up") {
        return afterFirstPaintOf(r.startScreen, [](tk::Form&) {
            bench::roundTripToTheDisplay();
            bench::report("first_paint_ns", bench::monotonicNs());
            leave();
        });
    }
    auto takeTheRoadFromTheMenu = [](tk::Form& menu) { takeTheRoad(menu.app); };
    if (!r.toTheMenu) return afterFirstPaintOf(r.menu, takeTheRoadFromTheMenu);
    afterFirstPaintOf(r.startScreen, [takeTheRoadFromTheMenu](tk::Form& start) {
        afterFirstPaintOf(roads().menu, takeTheRoadFromTheMenu);
        roads().toTheMenu(start);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheStart)

int main(int argc, char** argv) {
    return apps::runWithQt(argc, argv, {roads().registerScreens, roads().startScreen});
}
