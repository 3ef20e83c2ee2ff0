#pragma once
#include <QImage>
#include <QWidget>
#include <string>

#include "toolkit/picture.h"
#include "toolkit/qt/changed_areas.h"

namespace tk {

class ActivationTracker;
class Control;
class Form;
class Program;

// The window of one screen: paints the screen from the model and passes the user's mouse,
// keys, activation and title-bar close to the program. The program decides everything;
// the window never closes or hides itself.
class ScreenWindow : public QWidget {
public:
    ScreenWindow(Form& form, ActivationTracker& activation);

    Form* form() const { return form_; }
    // The screen was closed: from now on the window never touches it.
    void detach();

    // What a control shows changed; its places are repainted at the next followModel(). The one
    // way the window hears of a control's change, for whatever has to follow one.
    void controlChanged(const Control& c);
    // The screen's title, size, colour, picture or enabled state changed.
    void screenChanged();
    // The window shows again after it was hidden: everything may have changed meanwhile.
    void repaintWhole();
    bool hasChanges() const { return changes_.any() || screenChanged_; }
    // Brings the window up to what it was told has changed: title, client size, and a repaint
    // of the places concerned.
    void followModel();
    // Once the window has painted its first frame, the picture a stretched image shows is
    // decoded ahead, off the UI thread, as this window draws it. Pictures at their own size are
    // drawn as they decode.
    void prepareAhead(const Control& c);
    DrawnAs drawnAs(const Control& c) const;

protected:
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The control under a point of the window (nullptr: the background) and the point in
    // that control's own twips, or in the screen's when it is the background.
    struct Hit {
        Control* control;
        double x, y;
    };
    Hit hitAt(QPointF pixels) const;
    void followPointer(const Control* underPointer);
    void settleOnScreen(QEvent* e);
    static ScreenWindow* windowOf(const Form* form);
    bool pressedLook() const;
    void followPressedLook();

    Program& program_;
    Form* form_;
    ActivationTracker& activation_;
    const Control* pressedButton_ = nullptr;
    bool pointerOnPressed_ = false;
    const Control* shownPressed_ = nullptr;  // the button last asked to be painted sunken
    ChangedAreas changes_;
    bool screenChanged_ = true;
    std::string title_;  // the screen's caption the title was last set from
    bool shownBefore_ = false;
    bool painted_ = false;
    QImage::Format paintFormat_ = QImage::Format_RGB32;  // of the backing store
};

}  // namespace tk
