/*
 * Registers the class B practice screen under both names, each with its layout, and its result
 * dialog as a ketquathi variant.
 */
#include "practice/register_screens.h"

#include "practice/ketquathi2.h"
#include "practice/thi2.h"

namespace practice {

void registerScreens(tk::Program& app) {
    app.registerScreen(thi2::kName, [](tk::Program& p) { return std::make_unique<thi2>(p, thi2::Layout::compact); });
    // Same class as `thi2`; only the Layout argument differs.
    app.registerScreen(thi2::kWideName, [](tk::Program& p) { return std::make_unique<thi2>(p, thi2::Layout::wide); });
    app.registerScreen(kKetquathi2Name,
                       [](tk::Program& p) { return std::make_unique<exam::ketquathi>(p, kKetquathi2); });
}

}  // namespace practice
