/*
 * Defines the configuration of the 405-question exam and builds its screen as a digit sheet from
 * the exam sheet design, handing that configuration to the shared engine.
 */
#include "edition405/thi.h"

#include "bank/answer_key_405.h"
#include "bank/exam_pools_405.h"
#include "edition405/exam_dialogs.h"
#include "edition405/exam_sheet_design.h"

namespace edition405 {
namespace {

constexpr exam::PassMark kPassMarks[] = {{"B", 26}, {"C", 28}};

}  // namespace

// A question number without a key row leaves its slot empty rather than repeating the previous
// slot's code and count.
const exam::ExamConfig kExam405{
    .sheet = {.slots = 30, .drawnBy = &bank::exam_405::cautrucde(), .fixedSet = nullptr,
              .key = &bank::bangdapan405_code, .minutes = 20,
              .missingKeyRow = exam::MissingKeyRow::leavesTheSlotEmpty},
    .finish = exam::Finish::confirmedBy(kThongbao1.name),
    .scoring = {.passMarks = kPassMarks},
    .result = {.dialog = kKetquathi.name, .figures = exam::kExamFigures, .retake = &kExamBackToMenu},
};

thi::thi(tk::Program& app)
    : DigitSheet(app, kName, sheetDesign(SheetKind::exam).form, sheetDesign(SheetKind::exam).controls, kExam405,
                 sheetDesign(SheetKind::exam).pictures) {}

}  // namespace edition405
