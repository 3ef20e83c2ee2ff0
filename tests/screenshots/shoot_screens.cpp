// Opens screens of one edition one by one in real windows and writes a picture of each, for
// review: shoot_screens <output folder> <screen>... (shoot_screens_405 for the 405-question one)
// A screen written as "login:thi" is reached through the road that opens it.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shoot_screens <output folder> <screen>...\n");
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
    tk::Program program({&loop, &messages, &machine, &pictures, &audio, tk::executableFolder()});
    loop.attach(program);
    tk::QtFrontEnd display(program);
    (kEdition405 ? edition405::registerScreens : edition450::registerScreens)(program);

    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::string name = argv[i];
        closeEverything(program);
        program.dispatch([&] { program.form(name).Show(); });
        wait(700);
        tk::Form* form = program.existing(name);
        tk::ScreenWindow* window = form ? display.window(*form) : nullptr;
        if (!window) {
            std::fprintf(stderr, "%s: no window\n", name.c_str());
            ++failures;
            continue;
        }
        QPixmap shot = window->screen()->grabWindow(window->winId());
        QString file = out + "/" + QString::fromStdString(name) + ".png";
        if (!shot.save(file)) ++failures;
        std::printf("%s\n", file.toLocal8Bit().constData());
    }
    return failures == 0 ? 0 : 1;
}
