#pragma once
#include <vector>

#include "toolkit/control.h"

namespace tk {

// A label or image acting as a push button: four lines laid on its edges while the mouse is
// over it, swapping colours between the raised and the sunken look when pressed and released.
class FramedButton {
public:
    static constexpr Color kDark = 0x00000000;
    static constexpr Color kLight = 0x00C0C0C0;

    FramedButton(Control& target, Control& right, Control& bottom, Control& left, Control& top);
    void lay();      // on every mouse move over the target
    void press();    // sunken: right and bottom light, left and top dark
    void release();  // raised: right and bottom dark, left and top light
    void hide();

    Control& target;
    Control &right, &bottom, &left, &top;
};

// Hover highlighting of one screen. Moving over a member paints it in its hover colour (and
// shows its hint, lays its frame); nothing is undone when the mouse leaves a member: only
// reset(), called from the screen's background handler, paints every member back to its rest
// colour and hides every hint and frame.
class Hover {
public:
    struct Member {
        Control* control;
        Color hover;
        Color rest;
        Control* hint;
        FramedButton* frame;
    };

    // Binds the member's mouse-move handler. A framed member also gets its press and release.
    void add(Control& control, Color hover, Color rest, Control* hint = nullptr);
    void addFramed(FramedButton& frame, Color hover, Color rest, Control* hint = nullptr);
    // A framed image without colours of its own.
    void addFramed(FramedButton& frame, Control* hint = nullptr);
    void reset();
    void highlight(Member& m);

private:
    std::vector<Member> members_;
};

}  // namespace tk
