#pragma once
#include <QImage>
#include <QSize>
#include <map>

#include "toolkit/qt/changed_areas.h"
#include "toolkit/services.h"

namespace tk {
class Program;
}

namespace fuzz {

// The display of the runs, without a window system: each screen on view is painted where it
// changed, into an image of the screen's size, as its window would be, and once it has painted,
// the pictures its stretched images show are prepared on the program's worker. What is painted
// is not looked at: the runs check the model, which painting never changes; only when a
// prepared copy is ready depends on the threads. Paints wait for the end of each event, as a
// window's wait for the event loop.
class PaintedScreens : public tk::Display {
public:
    // `screen`: the pixels of the screen that maximised screens fill.
    PaintedScreens(tk::Program& program, QSize screen);

    void formShown(tk::Form& form) override;
    void formClosed(tk::Form& form) override;
    void controlChanged(tk::Control& c) override;
    void formChanged(tk::Form& form) override;
    std::optional<tk::DrawnAs> drawnAs(const tk::Control& c) override;
    // Every window hides.
    void programEnded() override { screens_.clear(); }
    // Paints what changed on the screens on view.
    void paintChanges();

private:
    struct Painted {
        tk::ChangedAreas changes;
        QImage pixels;
        bool first = true;  // nothing painted yet
    };
    void paint(const tk::Form& form, Painted& screen);
    void prepareAhead(const tk::Control& c);

    tk::Program& program_;
    QSize screen_;
    std::map<const tk::Form*, Painted> screens_;
};

}  // namespace fuzz
