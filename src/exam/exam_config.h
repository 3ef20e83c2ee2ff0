#pragma once
#include <span>

#include "bank/exam_blueprint.h"
#include "exam/key_fill.h"
#include "exam/screen_roads.h"

namespace exam {

// A fixed question set: its number is the text of a text box of another screen, copied into
// the sheet's `sode` label when the sheet loads.
struct FixedSets {
    std::span<const int> (*set)(int number) noexcept;  // slot order; empty when there is no such set
    const char* screen;
    const char* box;
};

// The sheet: how many slots, where its questions come from, which key marks them, what a
// number without a key row gets and how long the countdown runs.
struct Sheet {
    int slots;
    const bank::ExamBlueprint* drawnBy;  // pools drawn by a blueprint for a candidate of the login, or
    const FixedSets* fixedSet;           // the fixed set chosen on another screen
    KeyLookup key;
    int minutes;
    MissingKeyRow missingKeyRow = MissingKeyRow::keepsThePreviousSlots;
};

// The opening: the sheet makes question 1 current itself while it loads, or leaves that to
// the focus it takes once shown.
enum class Opening { focusMakesQuestion1Current, loadMakesQuestion1Current };

// Answer entry: which slot a digit typed on a question button acts on, and whether a tick
// or an untick changes the box's look (the marked look for a tick, the ordinary for an untick).
enum class DigitsActOn { theirOwnSlot, theCurrentSlot };
enum class TickLook { stays, followsTheTick };
struct AnswerEntry {
    DigitsActOn digits = DigitsActOn::theirOwnSlot;
    TickLook byKey = TickLook::stays;
    TickLook byMouse = TickLook::stays;
};

// The finish: Esc and "KẾT THÚC" open a confirmation, or score at once.
struct Finish {
    const char* confirmation;  // nullptr: no confirmation
    static constexpr Finish confirmedBy(const char* dialog) { return {dialog}; }
    static constexpr Finish atOnce() { return {nullptr}; }
};

// The pass mark of the scorer for one licence class (the text of `hangxethi`); a class of
// nullptr scores every sheet, whatever its class.
struct PassMark {
    const char* hangxe;
    int mark;
};

// Tick patterns that form an answer code: the nine of the key, or those and "124" and "123"
// (four ticks), which no key holds.
enum class AnswerPatterns { nine, eleven };
// The marking of the key's options leaves the looks that answer entry gave, or first gives
// every box the ordinary look.
enum class Marking { overTheEntryLooks, afterResettingEveryLook };
enum class AfterScoring { resultThenMarks, marksThenResult };

struct Scoring {
    std::span<const PassMark> passMarks;  // tried in this order
    AnswerPatterns patterns = AnswerPatterns::nine;
    Marking marking = Marking::overTheEntryLooks;
    AfterScoring order = AfterScoring::resultThenMarks;
};

// The hidden labels where scoring leaves the count of right answers and the verdict for the
// result dialog.
struct Figures {
    const char* count;
    const char* verdict;
};

// The result dialog and the figures it reads, and the road "THI LẠI" takes after the screen
// has closed itself.
struct Result {
    const char* dialog;
    Figures figures;
    const RoadBack* retake;
};

// What makes one exam or practice sheet differ from another; the mechanics are the engine's.
// The opening, answer entry and the patterns, marking and order of scoring are the tick
// slots' settings: a sheet of digit slots leaves them out.
struct ExamConfig {
    Sheet sheet;
    Opening opening = Opening::focusMakesQuestion1Current;
    AnswerEntry entry{};
    Finish finish;
    Scoring scoring;
    Result result;
};

// The official exams' figures.
inline constexpr Figures kExamFigures{"socaudung", "daurot"};

// The staged loading of the question pictures of one layout: batch t on tick t.
struct PictureSchedule {
    std::span<const std::span<const int>> batches;
    int lastTick;  // the tick that switches the loading off
};

}  // namespace exam
