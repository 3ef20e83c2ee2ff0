/*
 * Picks which of an exam screen's two layouts a dialog should act on, by reading a width label.
 * Also walks a finished attempt back to the menu by closing a list of screens and showing the next
 * one.
 */
#include "exam/screen_roads.h"

#include <string_view>

#include "toolkit/values.h"

namespace exam {
namespace {

constexpr const char* kClosedAfterB[] = {"nhapbaodanh", "ketquathi", "nhapbaodanh1"};

}  // namespace

const RoadBack kRoadBackB{kClosedAfterB, "chonde", true};

tk::Form& screenInUse(tk::Program& app, const ScreenPair& pair) {
    if (std::string_view(pair.compact) == pair.wide) return app.form(pair.compact);
    double width = tk::Val(app.form(pair.width.screen).ctl(pair.width.label).Caption);
    // The comparison is exact: 800 picks the compact layout, and any other reading, such as 1024,
    // picks the wide one.
    return app.form(width == 800 ? pair.compact : pair.wide);
}

void takeRoadBack(tk::Program& app, const RoadBack& road) {
    for (const char* name : road.closes) app.close(name);
    tk::Form& next = app.form(road.shows);
    next.Show();
    if (road.restartsAdvert) next.ctl("Timer3").setEnabled(true);
}

}  // namespace exam
