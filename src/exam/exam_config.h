#pragma once
#include <span>

#include "bank/exam_blueprint.h"
#include "exam/key_fill.h"
#include "exam/screen_roads.h"

namespace exam {

// A sheet made of a fixed question set: the set number is the text of a text box of another
// screen, copied into the sheet's `sode` label when the sheet loads.
struct FixedSets {
    std::span<const int> (*set)(int number) noexcept;  // slot order; empty when there is no such set
    const char* screen;
    const char* box;
};

// The pass mark of the scorer for one licence class (the text of `hangxethi`); a class of
// nullptr scores every sheet, whatever its class.
struct PassMark {
    const char* hangxe;
    int mark;
};

enum class DigitKeys {
    OwnSlot,            // a digit toggles an option of the slot whose button has the focus
    CurrentSlotMarked,  // a digit toggles an option of the current slot; a tick takes the marked look
};

enum class FinishRequest { Confirm, ScoreAtOnce };

enum class AfterScoring { ResultThenMarks, MarksThenResult };

// What makes one exam or practice sheet differ from another; the mechanics are the engine's.
struct ExamConfig {
    int slotCount;
    const bank::ExamBlueprint* blueprint;  // the sheet is drawn from pools, or
    const FixedSets* fixedSets;            // it is a fixed set
    KeyLookup key;
    int minutes;
    std::span<const PassMark> passMarks;   // tried in this order by the scoring entry
    DigitKeys digitKeys;
    FinishRequest finish;
    const char* confirmation;              // opened by a finish request that asks first
    AfterScoring afterScoring;
    const char* resultDialog;
    const RoadBack* retake;                // "THI LẠI", after the screen has closed itself
};

// The staged loading of the question pictures of one layout: batch t on tick t.
struct PictureSchedule {
    std::span<const std::span<const int>> batches;
    int lastTick;  // the tick that switches the loading off
};

}  // namespace exam
