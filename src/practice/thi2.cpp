/*
 * Builds the class B practice rules for each layout from one constexpr function. It constructs the
 * screen from the matching design and rules and wires the hidden "tinhdiemb" button to scoring.
 */
#include "practice/thi2.h"

#include "bank/answer_key.h"
#include "bank/practice_sets.h"
#include "practice/ketquathi2.h"
#include "practice/thi2_design.h"

namespace practice {
namespace {

// A nullptr class with 26 gives one pass mark for any class.
constexpr exam::PassMark kPassMark[] = {{nullptr, 26}};
constexpr exam::FixedSets kSetsB{&bank::practice::set_b, "ontap", "dethi"};
constexpr const char* kClosedWithTheReviewMenu[] = {"ontap"};
// The list of screens is empty: the road leads to "ontap" with false and names nothing else.
constexpr exam::RoadBack kToTheReviewMenu{{}, "ontap", false};
// This road lists the review menu "ontap" and leads on to "chonde" with true.
constexpr exam::RoadBack kToTheMainMenu{kClosedWithTheReviewMenu, "chonde", true};

// Only the mouse-tick look and the retake road are parameters; every other rule is the same for
// both layouts.
constexpr exam::ExamConfig rules(exam::TickLook mouseTick, const exam::RoadBack* retake) {
    return {
        .sheet = {.slots = bank::practice::kSlotsB, .drawnBy = nullptr, .fixedSet = &kSetsB,
                  .key = &bank::bangdapan, .minutes = 20},
        .opening = exam::Opening::loadMakesQuestion1Current,
        .entry = {.digits = exam::DigitsActOn::theCurrentSlot, .byKey = exam::TickLook::followsTheTick,
                  .byMouse = mouseTick},
        .finish = exam::Finish::atOnce(),
        .scoring = {.passMarks = kPassMark, .patterns = exam::AnswerPatterns::eleven,
                    .marking = exam::Marking::afterResettingEveryLook, .order = exam::AfterScoring::resultThenMarks},
        .result = {.dialog = kKetquathi2Name, .figures = kPracticeFigures, .retake = retake},
    };
}

// Both configs are constexpr, so they are fixed at compile time and never built at run time.
constexpr exam::ExamConfig kCompactRules = rules(exam::TickLook::stays, &kToTheReviewMenu);
constexpr exam::ExamConfig kWideRules = rules(exam::TickLook::followsTheTick, &kToTheMainMenu);

}  // namespace

// Returns references to namespace-scope constants, so a caller may keep them for as long as it
// likes.
const exam::ExamConfig& practiceB(thi2::Layout layout) {
    return layout == thi2::Layout::compact ? kCompactRules : kWideRules;
}

thi2::thi2(tk::Program& app, Layout layout)
    : ExamScreen(app, layout == Layout::compact ? kName : kWideName, thi2Design(layout).form,
                 thi2Design(layout).controls, practiceB(layout), thi2Design(layout).pictures) {
    // "tinhdiemb" is added hidden in thi2Design; only it gets a click handler here, and
    // "tinhdiemc" gets none.
    ctl("tinhdiemb").Click = [this] { tinhdiem_Click(); };
}

}  // namespace practice
