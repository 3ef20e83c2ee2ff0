// Opens screens of one edition one by one in real windows and writes a picture of each, for
// review: shoot_screens <output folder> [screen...] (all of them when none is named;
// shoot_screens_405 for the 405-question edition, whose sheets are also shot in review as
// "thi-review" and "thi2-review"). Fails when a window that fits on the screen does not lie
// fully on it.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/VelomarOrvanne/edition450.h"
#include "edition405/register_screens.h"
#include "toolkit/paths.h"
#include "toolkit/picture_loader.h"
#include "toolkit/program.h"
#include "toolkit/qt/event_loop.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/qt/machine.h"
#include "toolkit/qt/message_boxes.h"
#include "toolkit/sound/audio_out.h"
#include "toolkit/thread_worker.h"

namespace {

#ifdef SHOOT_EDITION405
constexpr bool kEdition405 = true;
#else
constexpr bool kEdition405 = false;
#endif

void wait(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void closeEverything(tk::Program& program) {
    program.dispatch([&] {
        for (tk::Form* f : program.forms()) program.close(*f);
    });
    wait(100);
}

#ifdef SHOOT_EDITION405
const char* const kEveryScreen[] = {"flash", "chonde", "nhapbaodanh1", "nhapbaodanh", "kiemtra", "Form1", "password",
                                    "thutuc", "THITHUCHANH", "socau", "nen", "chodoi", "Form2", "hienketqua", "thi",
                                    "thongbao1", "ketquathi", "thi2", "thongbao2", "ketquathi2", "ontap",
                                    "frhoc", "dayluat"};
#else
const char* const kEveryScreen[] = {"chonde", "nhapbaodanh1", "nhapbaodanh", "Form1", "password", "thutuc",
                                    "THITHUCHANH", "thuchanh2", "nen", "socau", "ontap", "frhoc", "hoca1", "dayluat", "thi",
                                    "thib", "thongbao1", "ketquathi", "ketquathiA1", "thiA1", "thiBA1", "thongbao1A1", "thi2", "THI2B", "ketquathi2",
                                    "thi2A1", "ketquathi2A1"};
#endif

// Sheets shot again in review: scored, then brought back by the result dialog's first button.
struct Review {
    const char* shot;
    const char* sheet;
    const char* result;
};
#ifdef SHOOT_EDITION405
const Review kReviews[] = {{"thi-review", "thi", "ketquathi"}, {"thi2-review", "thi2", "ketquathi2"}};
#else
const std::vector<Review> kReviews;
#endif

const Review* reviewNamed(const std::string& name) {
    for (const Review& r : kReviews)
        if (name == r.shot) return &r;
    return nullptr;
}

// A window larger than the screen cannot lie on it; every other one must.
bool liesOnTheScreen(const QWidget& window) {
    QRect frame = window.frameGeometry();
    QRect area = window.screen()->availableGeometry();
    bool fits = frame.width() <= area.width() && frame.height() <= area.height();
    return !fits || area.contains(frame);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shoot_screens <output folder> [screen...]\n");
        return 1;
    }
    QApplication qt(argc, argv);
    QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    tk::QtEventLoop loop;
    tk::QtMessageBoxes messages;
    tk::QtMachine machine;
    tk::QtPictureLoader pictures;
    tk::SilentAudio audio;
    tk::ThreadWorker worker;
    tk::Program program({&loop, &messages, &machine, &pictures, &audio, tk::executableFolder(), &worker});
    loop.attach(program);
    tk::QtFrontEnd display(program);
    (kEdition405 ? edition405::registerScreens : edition450::registerScreens)(program);

    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) {
        names.assign(std::begin(kEveryScreen), std::end(kEveryScreen));
        for (const Review& r : kReviews) names.push_back(r.shot);
    }
    int failures = 0;
    for (const std::string& picture : names) {
        closeEverything(program);
        const Review* review = reviewNamed(picture);
        const std::string name = review ? review->sheet : picture;
        program.dispatch([&] { program.form(name).Show(); });
        wait(700);
        if (review) {
            program.dispatch([&] { program.form(name).ctl("tinhdiem").Click(); });
            wait(300);
            program.dispatch([&] { program.form(review->result).ctl("Command1").Click(); });
            wait(700);
        }
        tk::Form* form = program.existing(name);
        tk::ScreenWindow* window = form ? display.window(*form) : nullptr;
        if (!window) {
            std::fprintf(stderr, "%s: no window\n", name.c_str());
            ++failures;
            continue;
        }
        // The window manager frames and places a window in its own time; a loaded machine is slow.
        for (int waited = 0; !liesOnTheScreen(*window) && waited < 3000; waited += 100) wait(100);
        if (!liesOnTheScreen(*window)) {
            QRect f = window->frameGeometry();
            std::fprintf(stderr, "%s: window at %d,%d, %d x %d, leaves the screen\n", name.c_str(), f.x(), f.y(),
                         f.width(), f.height());
            ++failures;
        }
        // The screen's area under the window, frame included: what the user sees there.
        QRect frame = window->frameGeometry();
        QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        QString file = out + "/" + QString::fromStdString(picture) + ".png";
        if (!shot.save(file)) {
            std::fprintf(stderr, "%s: no picture of the window\n", name.c_str());
            ++failures;
        }
        std::printf("%s\n", file.toLocal8Bit().constData());
    }
    return failures == 0 ? 0 : 1;
}
