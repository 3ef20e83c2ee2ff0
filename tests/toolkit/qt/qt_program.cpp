#include "qt_program.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qttest {

QtProgram::QtProgram(std::string programFolder, bool realMessageBoxes)
    : folder(std::move(programFolder)),
      program(tk::Services{&loop, realMessageBoxes ? static_cast<tk::MessageBoxes*>(&boxes) : &messages, &machine,
                           &pictures, &audio, folder, &worker}) {
    loop.attach(program);
}

// A program that ended has told Qt to leave every event loop; running the application loop
// once clears that, so that the next test's modal boxes run.
QtProgram::~QtProgram() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

tk::ScreenWindow& QtProgram::window(const tk::Form& form) const {
    tk::ScreenWindow* w = display.window(form);
    if (!w) throw std::logic_error("screen " + form.name + " has no window");
    return *w;
}

QImage QtProgram::grab(const tk::Form& form) const { return window(form).grab().toImage(); }

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {

constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";

}  // namespace

ScaledDesktop::ScaledDesktop(double ratio) {
    bool given = qEnvironmentVariableIsSet(kScaleFactor);
    if (ratio == (given ? qEnvironmentVariable(kScaleFactor).toDouble() : 1.0)) return;
    if (given) before_ = qgetenv(kScaleFactor);
    qputenv(kScaleFactor, QByteArray::number(ratio));
    remakeApplication();
    remade_ = true;
}

ScaledDesktop::~ScaledDesktop() {
    if (!remade_) return;
    if (before_) qputenv(kScaleFactor, *before_);
    else qunsetenv(kScaleFactor);
    remakeApplication();
}

std::string ratioName(const ::testing::TestParamInfo<double>& info) {
    return QString::number(info.param).replace(u'.', u'_').toStdString();
}

namespace {

// The pixels the window holds, one a device pixel: a grab of the screen gives the window's size
// in pixels at a fractional ratio, where a stale row of device pixels may not show.
QImage heldPixels(QWidget& window) {
    QPaintDevice* held = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (!held || held->devType() != QInternal::Image) throw std::logic_error("the window holds no image");
    return *static_cast<QImage*>(held);
}

QImage comparable(const QImage& image, QSize size) {
    QImage same = image.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
    same.setDevicePixelRatio(1);
    return same;
}

}  // namespace

// Repaints already asked for are made first, so that a timer that ticked just now does not count.
::testing::AssertionResult showsWhatAFullPaintDraws(QWidget& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QImage painted = window.grab().toImage();
    const QImage whole = comparable(painted, painted.size());
    const QImage held = comparable(heldPixels(window), whole.size());
    if (held == whole) return ::testing::AssertionSuccess();
    QRect stale;
    int count = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (held.pixel(x, y) != whole.pixel(x, y)) {
                stale |= QRect(x, y, 1, 1);
                ++count;
            }
    return ::testing::AssertionFailure() << count << " device pixels differ from a full paint, within " << stale.x()
                                         << ',' << stale.y() << ' ' << stale.width() << 'x' << stale.height();
}

}  // namespace qttest
