#pragma once
#include <QRect>
#include <string>
#include <vector>

class QWidget;

namespace tk {
class Form;
class Program;
}  // namespace tk

namespace shots {

// What a window does not show of one control's caption or picture: the pixels the control
// paints when drawn on its own that do not change in the window when that caption or picture
// goes, because another control covers them, its container or the window cuts them off.
struct HiddenInk {
    std::string control;  // "name" or "name(index)"
    int pixels = 0;
    QRect bounds;         // in the window
    std::vector<std::string> over;  // the other controls painted there
};

// Every control shown on the screen with a caption or a picture, checked so in its open window.
std::vector<HiddenInk> hiddenInk(tk::Program& program, tk::Form& form, QWidget& window);

// "Label12: 42 pixels at 0,500 200x3, under hopchon", one a line.
std::string describe(const std::vector<HiddenInk>& hidden);

// Rows or columns of the back colour that rounding leaves between two controls which meet or
// overlap in the design: pairs of one container whose facing edges are less than a pixel apart
// in twips but a whole pixel or more apart in pixels, where what shows between them has
// neither's back colour. "Image2 | Picture1: 1 px" one a line.
std::string slivers(const tk::Form& form);

// Frames, shapes and bordered controls whose edge their container or the window cuts off: "Frame1:
// edge cut off" one a line.
std::string cutEdges(const tk::Form& form);

}  // namespace shots
