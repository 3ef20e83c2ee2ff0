/*
 * Sets the A1 exam rules and builds the exam screen in either layout from the matching design.
 */
#include "exam_a1/thiA1.h"

#include "bank/answer_key.h"
#include "bank/exam_pools_a1.h"
#include "exam_a1/ketquathiA1.h"
#include "exam_a1/thiA1_design.h"
#include "exam_a1/thongbao1A1.h"

namespace exam_a1 {
namespace {

constexpr exam::PassMark kPassMark[] = {{nullptr, 16}};

}  // namespace

// Slots are drawn by the cautrucde blueprint rather than taken from a fixed set. The end goes
// through the kThongbao1A1 confirmation. Marks are drawn over the entry looks without a reset, and
// they come before the result.
const exam::ExamConfig kExamA1{
    .sheet = {.slots = bank::exam_a1::kSlots, .drawnBy = &bank::exam_a1::cautrucde(), .fixedSet = nullptr,
              .key = &bank::bangdapan, .minutes = 15},
    .opening = exam::Opening::focusMakesQuestion1Current,
    .entry = {.digits = exam::DigitsActOn::theirOwnSlot, .byKey = exam::TickLook::stays,
              .byMouse = exam::TickLook::stays},
    .finish = exam::Finish::confirmedBy(kThongbao1A1.name),
    .scoring = {.passMarks = kPassMark, .patterns = exam::AnswerPatterns::nine,
                .marking = exam::Marking::overTheEntryLooks, .order = exam::AfterScoring::marksThenResult},
    .result = {.dialog = kKetquathiA1.name, .figures = exam::kExamFigures, .retake = &kRoadBackA1},
};

// The layout chooses both the registered name and the design; kExamA1 serves both.
thiA1::thiA1(tk::Program& app, Layout layout)
    : ExamScreen(app, layout == Layout::compact ? kName : kWideName, thiA1Design(layout).form,
                 thiA1Design(layout).controls, kExamA1, thiA1Design(layout).pictures) {}

}  // namespace exam_a1
