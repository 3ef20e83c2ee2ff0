#pragma once

class QPainter;
class QRegion;

namespace tk {

class Control;
class Form;

// Paints a screen's client area from the model: back colour, picture, then every visible
// control in the order hit-testing assumes (within a container the lightweight controls first,
// then the windowed ones; later declarations on top), each container clipping its children.
// `pressed` is a button the pointer holds down, drawn sunken. Controls that paint nothing
// inside `dirty`, or whose place there later controls paint over, are skipped.
void paintScreen(QPainter& p, const Form& form, const Control* pressed, const QRegion& dirty);

}  // namespace tk
