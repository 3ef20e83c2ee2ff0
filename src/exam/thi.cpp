/*
 * Defines the rules of the class B and C-D exam and builds its screen in either layout from the
 * shared design.
 */
#include "exam/thi.h"

#include "bank/answer_key.h"
#include "bank/exam_pools_b.h"
#include "exam/thi_design.h"

namespace exam {
namespace {

// Scorers are tried in order against hangxethi. Every entry names a class, so a class other than
// "B" or "C" gets no score.
constexpr PassMark kPassMarks[] = {{"B", 26}, {"C", 28}};

}  // namespace

const ExamConfig kExamB{
    .sheet = {.slots = 30, .drawnBy = &bank::exam_b::cautrucde(), .fixedSet = nullptr, .key = &bank::bangdapan,
              .minutes = 20},
    .opening = Opening::focusMakesQuestion1Current,
    .entry = {.digits = DigitsActOn::theirOwnSlot, .byKey = TickLook::stays, .byMouse = TickLook::stays},
    .finish = Finish::confirmedBy("thongbao1"),
    .scoring = {.passMarks = kPassMarks, .patterns = AnswerPatterns::nine, .marking = Marking::overTheEntryLooks,
                .order = AfterScoring::resultThenMarks},
    .result = {.dialog = "ketquathi", .figures = kExamFigures, .retake = &kRoadBackB},
};

// The screen name and design follow the layout, and thiDesign builds each design only once.
thi::thi(tk::Program& app, Layout layout)
    : ExamScreen(app, layout == Layout::compact ? kName : kWideName, thiDesign(layout).form,
                 thiDesign(layout).controls, kExamB, thiDesign(layout).pictures) {}

}  // namespace exam
