#pragma once
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "toolkit/qt/activation.h"
#include "toolkit/qt/screen_window.h"
#include "toolkit/services.h"

namespace tk {

class Program;

// The Qt Widgets face of a program: one top-level window per visible screen, repainted from
// the model where it changed, after every event the program handles.
//
// Wiring (a QApplication must exist first; the front end must be destroyed before the program,
// so declare it after the program):
//
//     QApplication qt(argc, argv);
//     tk::QtEventLoop loop;           // see event_loop.h
//     tk::QtMessageBoxes messages;    // see message_boxes.h
//     tk::QtMachine machine;          // see machine.h
//     tk::QtPictureLoader pictures;
//     tk::SdlAudio audio;
//     tk::Program program({&loop, &messages, &machine, &pictures, &audio, tk::executableFolder()});
//     loop.attach(program);
//     tk::QtFrontEnd display(program);
//     program.dispatch([&] { program.form("chonde").Show(); });
//     return program.ended() ? 0 : qt.exec();
//
// The program's end quits the Qt event loop; closing or hiding windows never does. A program
// that ends before qt.exec() runs must not call it: Qt forgets an exit asked for before exec.
class QtFrontEnd : public Display {
public:
    explicit QtFrontEnd(Program& program);
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // The window of a screen that has been shown and not closed; nullptr otherwise.
    ScreenWindow* window(const Form& form) const;

    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void formClosed(Form& form) override;
    void formActivated(Form& form) override;
    void controlChanged(Control& c) override;
    void formChanged(Form& form) override;
    void changed() override;
    std::optional<DrawnAs> drawnAs(const Control& c) override;
    void programEnded() override;

private:
    ActivationTracker activation_;
    std::map<const Form*, std::unique_ptr<ScreenWindow>> windows_;
    // Windows of closed screens, deleted by Qt once the event that closed them is over.
    std::vector<QPointer<ScreenWindow>> closing_;
};

}  // namespace tk
