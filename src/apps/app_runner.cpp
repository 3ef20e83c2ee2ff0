/*
 * Builds a program on Qt with real message boxes, sound, pictures and a worker thread. It lets the
 * edition register its screens, shows the start screen and runs Qt's loop.
 */
#include "apps/app_runner.h"

#include <QApplication>

#include "apps/end_on_signals.h"
#include "apps/font_configuration.h"
#include "toolkit/paths.h"
#include "toolkit/picture_loader.h"
#include "toolkit/program.h"
#include "toolkit/qt/event_loop.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/qt/machine.h"
#include "toolkit/qt/message_boxes.h"
#include "toolkit/sound/sdl_audio.h"
#include "toolkit/thread_worker.h"

namespace apps {

int runWithQt(int& argc, char** argv, const Edition& edition) {
    // The font configuration is read in the background while the program is put together, and is
    // waited for only before the first screen shows.
    std::future<void> fonts = readFontConfiguration();
    QApplication qt(argc, argv);
    tk::QtEventLoop loop;
    tk::QtMessageBoxes messages;
    tk::QtMachine machine;
    tk::QtPictureLoader pictures;
    tk::SdlAudio audio;
    tk::ThreadWorker worker;
    tk::Program program({&loop, &messages, &machine, &pictures, &audio, tk::executableFolder(), &worker});
    EndOnSignals endOnSignals(program);
    loop.attach(program);
    tk::QtFrontEnd display(program);
    edition.registerScreens(program);
    fonts.wait();
    program.dispatch([&] { program.form(edition.startScreen).Show(); });
    // When the program has already ended by the time the start screen is shown, Qt's loop is never
    // entered.
    return program.ended() ? 0 : qt.exec();
}

}  // namespace apps
