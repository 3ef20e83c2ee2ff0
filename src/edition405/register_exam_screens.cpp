/*
 * Registers the exam and practice screens by type, plus two confirmation dialogs and two result
 * dialogs. Each pair shares one class and differs by a Variant, and each factory keeps a pointer
 * to its variant and takes the screen name from it.
 */
#include "edition405/register_exam_screens.h"

#include "edition405/exam_dialogs.h"
#include "edition405/thi.h"
#include "edition405/thi2.h"

namespace edition405 {

void registerExamScreens(tk::Program& app) {
    app.registerScreen<thi>();
    app.registerScreen<thi2>();
    for (const exam::thongbao1::Variant* v : {&kThongbao1, &kThongbao2})
        app.registerScreen(v->name, [v](tk::Program& p) { return std::make_unique<exam::thongbao1>(p, *v); });
    for (const exam::ketquathi::Variant* v : {&kKetquathi, &kKetquathi2})
        app.registerScreen(v->name, [v](tk::Program& p) { return std::make_unique<exam::ketquathi>(p, *v); });
}

}  // namespace edition405
