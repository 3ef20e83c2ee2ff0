#include "qt_program.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <QTimer>
#include <gtest/gtest.h>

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

// Repaints already asked for are made first, so that a timer that ticked just now does not count.
bool showsWhatAFullPaintDraws(QWidget& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return onScreen == window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace qttest
