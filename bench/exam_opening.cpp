// Opening the exam screen with all its pictures, in the benchmark's own process, against
// decoding the same picture files with Qt's image reader and nothing else.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

#include "apps/VelomarOrvanne/edition450.h"
#include "benchmarks.h"
#include "toolkit/picture_loader.h"
#include "toolkit/program.h"
#include "toolkit/qt/event_loop.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/virtual_clock.h"

namespace bench {
namespace {

// The layout of every screen that is not exactly 800 pixels wide.
constexpr const char* kExamScreen = "thib";
constexpr size_t kPictures = 30;
constexpr double kMinSeconds = 2;  // each, so that the ratio holds from one run to the next

// The program in real windows on the benchmark's Qt application, with the draw pinned so that
// every opening shows the same pictures, and the login the exam screen reads from in place
// (its licence class is "B" by design).
struct ProgramInWindows {
    ProgramInWindows() {
        loop.attach(program);
        edition450::registerScreens(program);
        program.dispatch([&] {
            tk::Form& login = program.form("nhapbaodanh");
            login.ctl("Timer3").setEnabled(false);  // its own countdown would log in by itself
            login.ctl("sobaodanh").setText("1234");
        });
    }
    tk::QtEventLoop loop;
    tk::ScriptedMessages messages;
    tk::FixedMachine machine;
    tk::QtPictureLoader pictures;
    tk::SilentAudio audio;
    tk::Program program{tk::Services{&loop, &messages, &machine, &pictures, &audio, VELOMAR_PROGRAM_FOLDER}};
    tk::QtFrontEnd display{program};
};

// Paints what is due and deletes the windows of closed screens.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The loader's ticks are half a second apart by design; here each comes as soon as the paint
// of the one before is over, so that only the work is timed.
tk::Form& openWithAllPictures(tk::Program& program) {
    program.dispatch([&] { program.form(kExamScreen).Show(); });
    settle();
    tk::Form& exam = *program.existing(kExamScreen);
    tk::Control& loader = exam.ctl("Timer3");
    while (loader.Enabled) {
        program.fireTimer(loader);
        settle();
    }
    return exam;
}

void close(tk::Program& program, tk::Form& exam) {
    program.dispatch([&] { program.close(exam); });
    settle();
}

std::vector<std::string> picturePaths(const tk::Form& exam) {
    std::vector<std::string> paths;
    for (const auto& c : exam.controls())
        if (c->name == "anh" && c->picture()) paths.push_back(c->picture().path);
    return paths;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void openExamScreen(benchmark::State& state) {
    ProgramInWindows p;
    close(p.program, openWithAllPictures(p.program));  // fonts and caches, as after the menu
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        tk::Form& exam = openWithAllPictures(p.program);
        state.SetIterationTime(secondsSince(start));
        if (picturePaths(exam).size() != kPictures) {
            state.SkipWithError("the exam screen did not load all its pictures");
            break;
        }
        close(p.program, exam);
    }
}

void decodeAlone(benchmark::State& state) {
    std::vector<std::string> paths;
    {
        ProgramInWindows p;
        tk::Form& exam = openWithAllPictures(p.program);
        paths = picturePaths(exam);
        close(p.program, exam);
    }
    if (paths.size() != kPictures) return state.SkipWithError("the exam screen did not load all its pictures");
    for (auto _ : state) {
        for (const std::string& path : paths) {
            QImage image = QImageReader(QString::fromStdString(path)).read();
            benchmark::DoNotOptimize(image);
        }
    }
}

}  // namespace

void registerExamOpening() {
    benchmark::RegisterBenchmark(kOpenExam, openExamScreen)
        ->UseManualTime()
        ->MinTime(kMinSeconds)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kDecodeAlone, decodeAlone)
        ->UseRealTime()
        ->MinTime(kMinSeconds)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
