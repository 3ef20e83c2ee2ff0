/*
 * Sets the rules of the A1 practice sheet and builds the screen from its once-built design
 * together with those rules.
 */
#include "exam_a1/thi2A1.h"

#include "bank/answer_key.h"
#include "bank/practice_sets.h"
#include "exam_a1/ketquathi2A1.h"
#include "exam_a1/thi2A1_design.h"

namespace exam_a1 {
namespace {

// A nullptr class with 16 gives one pass mark, whatever the class reads.
constexpr exam::PassMark kPassMark[] = {{nullptr, 16}};
constexpr exam::FixedSets kSetsA1{&bank::practice::set_a1, "ontap", "dethi"};

}  // namespace

// Compared with kExamA1, this uses a fixed set instead of a drawn one. Digits act on the current
// slot, and a key tick changes the look. Scoring comes at once without confirmation, and every
// look is reset before marking.
const exam::ExamConfig kPracticeA1{
    .sheet = {.slots = bank::practice::kSlotsA1, .drawnBy = nullptr, .fixedSet = &kSetsA1,
              .key = &bank::bangdapan, .minutes = 15},
    .opening = exam::Opening::focusMakesQuestion1Current,
    .entry = {.digits = exam::DigitsActOn::theCurrentSlot, .byKey = exam::TickLook::followsTheTick,
              .byMouse = exam::TickLook::stays},
    .finish = exam::Finish::atOnce(),
    .scoring = {.passMarks = kPassMark, .patterns = exam::AnswerPatterns::nine,
                .marking = exam::Marking::afterResettingEveryLook, .order = exam::AfterScoring::marksThenResult},
    .result = {.dialog = kKetquathi2A1Name, .figures = exam::kExamFigures, .retake = &kBackFromPracticeA1},
};

// thi2A1Design() is called three times, but it returns a function-local static, so the design is
// built only once.
thi2A1::thi2A1(tk::Program& app)
    : ExamScreen(app, kName, thi2A1Design().form, thi2A1Design().controls, kPracticeA1, thi2A1Design().pictures) {}

}  // namespace exam_a1
