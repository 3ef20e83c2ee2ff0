#pragma once
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "toolkit/color.h"

namespace tk {

class Control;
class Form;

// Where a window must be repainted for what its screen said has changed: the old and the new
// place of each control that changed (a container's covers its children), or the whole window
// when it is new or shown again, or when the screen's size, colour or picture changed. It knows
// where every control was painted, so that nothing has to compare controls to find a change.
class ChangedAreas {
public:
    void controlChanged(const Control& c);
    void screenChanged() { screenAsked_ = true; }
    void whole() { whole_ = true; }
    bool any() const { return whole_ || screenAsked_ || !changed_.empty(); }

    // The region to repaint, within `window`; what was told is forgotten.
    QRegion take(const Form& form, const QRect& window);

private:
    struct ScreenLook {
        int width = 0, height = 0;
        Color back = 0;
        std::uint64_t picture = 0;
        friend bool operator==(const ScreenLook&, const ScreenLook&) = default;
    };
    void followChildren(const Form& form, const Control& container);

    bool whole_ = true;
    bool screenAsked_ = false;
    ScreenLook screen_;
    std::vector<const Control*> changed_;
    std::unordered_map<const Control*, QRect> areas_;  // window pixels; empty while not shown
};

}  // namespace tk
