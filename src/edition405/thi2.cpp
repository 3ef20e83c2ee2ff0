/*
 * Defines the configuration of the 405-question practice and builds its screen as a digit sheet
 * from the practice sheet design; its questions come from a fixed set, not from a blueprint draw.
 */
#include "edition405/thi2.h"

#include "bank/answer_key_405.h"
#include "bank/practice_sets_405.h"
#include "edition405/exam_dialogs.h"
#include "edition405/exam_sheet_design.h"

namespace edition405 {
namespace {

constexpr exam::PassMark kAnyClass26[] = {{nullptr, 26}};
// The set number is read from the box `dethi` of the screen `ontap` and copied into `sode` when
// the sheet loads.
constexpr exam::FixedSets kSets{&bank::practice::set_405, "ontap", "dethi"};

}  // namespace

const exam::ExamConfig kPractice405{
    .sheet = {.slots = 30, .drawnBy = nullptr, .fixedSet = &kSets, .key = &bank::bangdapan405_code, .minutes = 20,
              .missingKeyRow = exam::MissingKeyRow::leavesTheSlotEmpty},
    .finish = exam::Finish::confirmedBy(kThongbao2.name),
    .scoring = {.passMarks = kAnyClass26},
    .result = {.dialog = kKetquathi2.name, .figures = exam::kExamFigures, .retake = &kPracticeRetake},
};

thi2::thi2(tk::Program& app)
    : DigitSheet(app, kName, sheetDesign(SheetKind::practice).form, sheetDesign(SheetKind::practice).controls,
                 kPractice405, sheetDesign(SheetKind::practice).pictures) {}

}  // namespace edition405
