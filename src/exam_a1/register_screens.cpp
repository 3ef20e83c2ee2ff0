/*
 * Registers each A1 screen under its name with a factory: the exam in both layouts, its
 * confirmation, the practice sheet, and the two result dialogs. Both result dialogs are the same
 * ketquathi class and differ only in the variant passed in.
 */
#include "exam_a1/register_screens.h"

#include "exam_a1/ketquathi2A1.h"
#include "exam_a1/ketquathiA1.h"
#include "exam_a1/thi2A1.h"
#include "exam_a1/thiA1.h"
#include "exam_a1/thongbao1A1.h"

namespace exam_a1 {

void registerScreens(tk::Program& app) {
    // Both names build the same class; only the Layout argument differs.
    app.registerScreen(thiA1::kName, [](tk::Program& p) { return std::make_unique<thiA1>(p, thiA1::Layout::compact); });
    app.registerScreen(thiA1::kWideName,
                       [](tk::Program& p) { return std::make_unique<thiA1>(p, thiA1::Layout::wide); });
    app.registerScreen(kThongbao1A1.name,
                       [](tk::Program& p) { return std::make_unique<exam::thongbao1>(p, kThongbao1A1); });
    app.registerScreen(kKetquathiA1.name,
                       [](tk::Program& p) { return std::make_unique<exam::ketquathi>(p, kKetquathiA1); });
    // thi2A1 has a single layout, so it needs no factory with arguments.
    app.registerScreen<thi2A1>();
    app.registerScreen(kKetquathi2A1Name,
                       [](tk::Program& p) { return std::make_unique<exam::ketquathi>(p, kKetquathi2A1); });
}

}  // namespace exam_a1
