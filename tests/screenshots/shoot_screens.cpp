// Opens screens of one edition one by one in real windows and writes a picture of each, for
// review: shoot_screens <output folder> [screen...] (all of them when none is named, every
// exam and practice sheet also scored and back in review as "<sheet>-review"; shoot_screens_405
// for the 405-question edition). Fails when a window that fits on the screen does not lie fully
// on it, when a caption or picture is not all in sight, when rounding leaves a sliver, or when
// a frame's or border's edge is cut off.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/VelomarOrvanne/edition450.h"
#include "edition405/register_screens.h"
#include "exam/sheet_core.h"
#include "hidden_ink.h"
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

// Controls that the designs lay under others on purpose; "-review" stands for every sheet in
// review.
struct Covered {
    const char* screen;
    const char* control;
    const char* why;
};
#ifdef SHOOT_EDITION405
const Covered kCoveredByDesign[] = {
    {"thi2", "sobd", "the candidate's number lies under the hint panel"},
    {"-review", "Label1", "the ways out stand over the countdown's title"},
};
#else
const Covered kCoveredByDesign[] = {
    {"thutuc", "Image1", "the map is its frame's backdrop, which the labels lie on and the frame cuts"},
    {"thi2", "sobd", "the candidate's number lies under the hint panel"},
    {"thi2A1", "sobd", "the candidate's number lies under the hint panel"},
    {"-review", "thoat", "the retake button stands over the finish it replaces"},
};
#endif

constexpr std::string_view kReview = "-review";

// The sheet a shot in review is of, if it is one.
std::optional<std::string> reviewed(const std::string& shot) {
    if (!shot.ends_with(kReview)) return std::nullopt;
    return shot.substr(0, shot.size() - kReview.size());
}

// Scores the sheet and brings it back from its result dialog, as the dialog's review does.
void scoreAndReview(tk::Program& program, exam::SheetCore& sheet) {
    program.dispatch([&] { sheet.tinhdiem_Click(); });
    wait(300);
    program.dispatch([&] {
        for (tk::Form* f : program.forms())
            if (f != &sheet && f->Visible()) return sheet.review(*f);
    });
    wait(700);
}

// A window larger than the screen cannot lie on it; every other one must.
bool liesOnTheScreen(const QWidget& window) {
    QRect frame = window.frameGeometry();
    QRect area = window.screen()->availableGeometry();
    bool fits = frame.width() <= area.width() && frame.height() <= area.height();
    return !fits || area.contains(frame);
}

bool coveredByDesign(const std::string& shot, const shots::HiddenInk& hidden) {
    for (const Covered& c : kCoveredByDesign)
        if (hidden.control == c.control && (shot == c.screen || shot.starts_with(std::string(c.screen) + "-") ||
                                            (c.screen == kReview && shot.ends_with(kReview))))
            return true;
    return false;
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
    if (names.empty())
        for (const char* name : kEveryScreen) {
            names.push_back(name);
            if (dynamic_cast<exam::SheetCore*>(&program.form(name))) names.push_back(name + std::string(kReview));
        }
    int failures = 0;
    for (const std::string& picture : names) {
        closeEverything(program);
        const std::optional<std::string> sheet = reviewed(picture);
        const std::string name = sheet.value_or(picture);
        program.dispatch([&] { program.form(name).Show(); });
        wait(700);
        if (sheet) scoreAndReview(program, dynamic_cast<exam::SheetCore&>(program.form(name)));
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
        // The pixels compared are the design's own: on a scaled desktop only the pictures are taken.
        if (window->devicePixelRatioF() != 1) continue;
        std::vector<shots::HiddenInk> unseen = shots::hiddenInk(program, *form, *window);
        std::erase_if(unseen, [&](const shots::HiddenInk& h) { return coveredByDesign(picture, h); });
        const std::string hidden = shots::describe(unseen);
        const std::string gaps = shots::slivers(*form) + shots::cutEdges(*form);
        if (!hidden.empty() || !gaps.empty()) {
            std::fprintf(stderr, "%s: not all in sight\n%s%s", picture.c_str(), hidden.c_str(), gaps.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
