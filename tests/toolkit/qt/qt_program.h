#pragma once
#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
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

// Makes the application again, as the environment now says (its scale factor); no window may
// be left.
void remakeApplication();

// While it lives, windows paint `ratio` device pixels to a pixel, as on a desktop scaled so: the
// application is made again for it (no window may be open), and again as it was after.
class ScaledDesktop {
public:
    explicit ScaledDesktop(double ratio);
    ~ScaledDesktop();
    ScaledDesktop(const ScaledDesktop&) = delete;
    ScaledDesktop& operator=(const ScaledDesktop&) = delete;

private:
    bool remade_ = false;
    std::optional<QByteArray> before_;  // the scale factor the environment gave, if any
};

// A test fixture's first base, so that its windows are painted at the pixel ratio the test is
// given: the desktop is scaled before the fixture's program is made.
struct AtPixelRatio : ::testing::WithParamInterface<double> {
    ScaledDesktop desktop{GetParam()};
};

// The pixel ratios of desktops: whole, and the fractional ones of 125, 150 and 175 per cent.
inline const auto kPixelRatios = ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0);

// A test's name for its ratio: "1_5" for 1.5.
std::string ratioName(const ::testing::TestParamInfo<double>& info);

// Whether what a window holds on screen, after the partial repaints it was asked for, is what a
// fresh paint of the whole window draws, device pixel for device pixel: no stale pixels.
::testing::AssertionResult showsWhatAFullPaintDraws(QWidget& window);

// The colour of a pixel as 0xRRGGBB.
inline unsigned rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

}  // namespace qttest

// Places and sizes in failure messages as numbers.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << 'x' << s.height(); }
