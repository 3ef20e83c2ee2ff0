// Opening the exam screen, in the benchmark's own process: to its first painted frame, against a
// bare window of that size painting the first picture; and until every question picture of the
// sheet is decoded ahead, against decoding the same files with Qt's image reader on one thread,
// keeping them all.
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "paired_runs.h"
#include "program_in_windows.h"
#include "ratio_reporter.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/twips.h"

namespace bench {
namespace {

constexpr int kPairs = 15;

// What the floor of the first frame paints: the first picture, decoded and stretched over its
// area, in a window of the exam's size.
struct FirstFrame {
    QSize window;
    QRect area;
    std::string path;
};

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(const FirstFrame& frame) : frame_(frame) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(frame.window);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(frame_.area, QImageReader(QString::fromStdString(frame_.path)).read());
    }

private:
    const FirstFrame& frame_;
};

double bareWindowPaintingThePicture(const FirstFrame& frame) {
    double seconds = 0;
    {
        PictureWindow window(frame);
        seconds = secondsOf([&] {
            window.show();
            settle();
        });
    }
    settle();
    return seconds;
}

std::vector<const tk::Control*> questionPictures(const ExamRoad& road, const tk::Form& exam) {
    std::vector<const tk::Control*> pictures;
    for (const auto& c : exam.controls())
        if (road.isPicture(*c) && c->picture()) pictures.push_back(c.get());
    return pictures;
}

bool preparedAsDrawn(const tk::Control& c) {
    return c.picture().image.preparedDone(tk::drawnAs(c, 1, QImage::Format_RGB32).pixels);
}

struct Opening {
    double firstFrame = 0;  // the screen shown and painted
    double allReady = 0;    // and every question picture loaded and decoded ahead
    FirstFrame frame;
    std::vector<std::string> paths;
};

// The loader's ticks are half a second apart by design; here each comes as soon as the paint
// of the one before is over, so that only the work is timed. The pictures are ready when the
// workers have done them; the benchmark does none of that work itself.
Opening open(ProgramInWindows& p) {
    const ExamRoad& road = *p.roads.exam;
    Opening o;
    tk::Form* exam = nullptr;
    const auto start = std::chrono::steady_clock::now();
    auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    exam = &road.open(p.program);
    settle();
    o.firstFrame = since();
    tk::Control& loader = exam->ctl(road.pictureLoader);
    while (loader.Enabled) {
        p.program.fireTimer(loader);
        settle();
    }
    const std::vector<const tk::Control*> pictures = questionPictures(road, *exam);
    while (!std::all_of(pictures.begin(), pictures.end(), [](const tk::Control* c) { return preparedAsDrawn(*c); }))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    o.allReady = since();
    for (const tk::Control* c : pictures) o.paths.push_back(c->picture().path);
    if (!pictures.empty())
        o.frame = {p.display.window(*exam)->size(), tk::toPixels(exam->screenRect(*pictures.front())),
                   pictures.front()->picture().path};
    p.program.dispatch([&] { p.program.close(*exam); });
    settle();
    return o;
}

double decodeKeepingAll(const std::vector<std::string>& paths) {
    std::vector<QImage> kept;
    kept.reserve(paths.size());
    return secondsOf([&] {
        for (const std::string& path : paths) kept.push_back(QImageReader(QString::fromStdString(path)).read());
    });
}

// The worst of the counted pairs; the first pair only warms caches.
double worstRatio(const std::vector<double>& figures, const std::vector<double>& floors) {
    double worst = 0;
    for (size_t i = 1; i < std::min(figures.size(), floors.size()); ++i) worst = std::max(worst, figures[i] / floors[i]);
    return worst;
}

void openExamScreen(benchmark::State& state, const BenchedProgram* benched) {
    ProgramInWindows p(*benched);
    const Opening warm = open(p);  // fonts and caches, as after the menu
    const std::string name = benched->roads.name + ": ";
    for (auto _ : state) {
        std::vector<double> frames, bareFrames, readies, decodes;
        PairedFigures first = pairedRuns(
            kPairs, [&] { return frames.emplace_back(open(p).firstFrame); },
            [&] { return bareFrames.emplace_back(bareWindowPaintingThePicture(warm.frame)); });
        PairedFigures ready = pairedRuns(
            kPairs, [&] { return readies.emplace_back(open(p).allReady); },
            [&] { return decodes.emplace_back(decodeKeepingAll(warm.paths)); });
        state.SetIterationTime(first.figure);
        state.counters["floor_ms"] = first.floor * 1e3;
        state.counters["ratio"] = first.ratio;
        state.counters["all_ready_ms"] = ready.figure * 1e3;
        state.counters["all_ready_ratio"] = ready.ratio;
        char note[200];
        std::snprintf(note, sizeof note, "a bare %dx%d window painting the first picture; worst pair %.2f",
                      warm.frame.window.width(), warm.frame.window.height(), worstRatio(frames, bareFrames));
        recordGoal({name + "exam opened to its first painted frame / bare window painting its picture", "ms",
                    first.figure * 1e3, first.floor * 1e3, first.ratio, 1.2, note});
        std::snprintf(note, sizeof note,
                      "%zu pictures decoded ahead; the floor decodes them on one thread and keeps them; worst pair %.2f",
                      warm.paths.size(), worstRatio(readies, decodes));
        recordGoal({name + "exam opened until every question picture is ready / one-thread keep-all decode", "ms",
                    ready.figure * 1e3, ready.floor * 1e3, ready.ratio, 0.5, note});
    }
}

}  // namespace

void registerExamOpening(const BenchedProgram& benched) {
    if (!benched.roads.exam) return;
    benchmark::RegisterBenchmark((benched.roads.name + "/exam_screen_opened").c_str(), openExamScreen, &benched)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
