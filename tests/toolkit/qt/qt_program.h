#pragma once
#include <QImage>
#include <string>

#include "toolkit/picture_loader.h"
#include "toolkit/program.h"
#include "toolkit/qt/event_loop.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/qt/message_boxes.h"
#include "toolkit/sound/audio_out.h"
#include "toolkit/thread_worker.h"
#include "toolkit/virtual_clock.h"

namespace qttest {

// A program on Qt's event loop with real windows on the offscreen platform; the machine is
// scripted, and so are message boxes unless real ones are asked for. Pictures are prepared ahead
// on threads, as in the program.
struct QtProgram {
    explicit QtProgram(std::string programFolder = ".", bool realMessageBoxes = false);
    ~QtProgram();

    tk::ScreenWindow& window(const tk::Form& form) const;
    QImage grab(const tk::Form& form) const;

    std::string folder;
    tk::QtEventLoop loop;
    tk::ScriptedMessages messages;
    tk::QtMessageBoxes boxes;
    tk::FixedMachine machine;
    tk::QtPictureLoader pictures;
    tk::SilentAudio audio;
    tk::ThreadWorker worker;
    tk::Program program;
    tk::QtFrontEnd display{program};
};

// Runs what Qt has queued, including the deletion of closed windows.
void settle();

// Whether what a window holds on screen, after the partial repaints it was asked for, is what a
// fresh paint of the whole window draws: no stale pixels.
bool showsWhatAFullPaintDraws(QWidget& window);

// The colour of a pixel as 0xRRGGBB.
inline unsigned rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

}  // namespace qttest
