#include "exam/screen_roads.h"

#include "toolkit/values.h"

namespace exam {
namespace {

constexpr const char* kClosedAfterB[] = {"nhapbaodanh", "ketquathi", "nhapbaodanh1"};
constexpr const char* kClosedAfterA1[] = {"nhapbaodanh", "ketquathiA1", "nhapbaodanh1"};

}  // namespace

const RoadBack kRoadBackB{kClosedAfterB, "chonde", true};
const RoadBack kRoadBackA1{kClosedAfterA1, "chonde", true};

tk::Form& screenInUse(tk::Program& app, const ScreenPair& pair) {
    double width = tk::Val(app.form("nhapbaodanh").ctl("chieux").Caption);
    return app.form(width == 800 ? pair.compact : pair.wide);
}

void takeRoadBack(tk::Program& app, const RoadBack& road) {
    for (const char* name : road.closes) app.close(name);
    tk::Form& next = app.form(road.shows);
    next.Show();
    if (road.restartsAdvert) next.ctl("Timer3").setEnabled(true);
}

}  // namespace exam
