#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// The floor of a program's timed steps is a bare window that repeats them
// (bare_picture_window.cpp): a window of the program's size that shows the same pictures at
// the same places, switching to the next on the same input. The probe reports what the window
// repeats as "floor_argument" lines, in the order the window takes them as arguments.
namespace bench {

struct PictureAt {
    QRect area;  // pixels of the window
    std::string path;
};

struct FloorStep {
    std::string series;  // the name the step's time is reported under
    int key = 0;         // a Qt key; 0: a click at `click`
    QPoint click;
    PictureAt shows;
};

struct FloorSteps {
    QSize window;
    PictureAt first;  // on view before the first step
    std::vector<FloorStep> steps;
};

void reportFloorSteps(const FloorSteps& floor);
// Nothing when the arguments are not such a list.
std::optional<FloorSteps> floorStepsFrom(const QStringList& arguments);

}  // namespace bench
