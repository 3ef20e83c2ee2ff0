/*
 * Registers a factory per screen name so the program can build each screen by name; the exam form
 * is registered twice, once per layout, and both dialogs take their class B variant.
 */
#include "exam/register_screens.h"

#include "exam/ketquathi.h"
#include "exam/thi.h"
#include "exam/thongbao1.h"

namespace exam {

void registerScreens(tk::Program& app) {
    app.registerScreen(thi::kName, [](tk::Program& p) { return std::make_unique<thi>(p, thi::Layout::compact); });
    app.registerScreen(thi::kWideName, [](tk::Program& p) { return std::make_unique<thi>(p, thi::Layout::wide); });
    app.registerScreen(thongbao1::kName,
                       [](tk::Program& p) { return std::make_unique<thongbao1>(p, thongbao1::kB); });
    app.registerScreen(ketquathi::kName,
                       [](tk::Program& p) { return std::make_unique<ketquathi>(p, ketquathi::kB); });
}

}  // namespace exam
