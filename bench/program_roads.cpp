/*
 * Helpers shared by both programs' roads: clicking a question's button and finding the exam screen
 * on show.
 */
#include "program_roads.h"

#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/values.h"

namespace bench {

void clickQuestionButton(tk::Form& exam, int slot) { exam.app.click(exam.ctl("cau" + tk::CStr(slot))); }

tk::Form* shownExamScreen(const ExamRoad& road, tk::Program& app) {
    // Screens not yet made give null and are passed over; the first visible one in the road's
    // order is returned.
    for (const std::string& name : road.screens)
        if (tk::Form* f = app.existing(name); f && f->Visible()) return f;
    return nullptr;
}

}  // namespace bench
