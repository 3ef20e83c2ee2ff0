#pragma once
#include "study/study_screen.h"

namespace edition405 {

// The study screen of the 405-question edition: the whole bank in the book's order or the
// school's, one typed digit as the answer, the ring over positions 1 to 405.
class frhoc : public study::StudyScreen {
public:
    static constexpr const char* kName = "frhoc";
    explicit frhoc(tk::Program& app);
};

// Its quick-study twin, which no road opens: the first 21 questions in an order of their own,
// the answer picture of "\image\hinhanh\" after a wrong check only.
class dayluat : public study::StudyScreen {
public:
    static constexpr const char* kName = "dayluat";
    explicit dayluat(tk::Program& app);
};

// Their rules. The study screen starts where the review menu says, in its order, and re-reads
// the order at every move; the quick-study screen takes the review menu's start in the book's
// order or its own, and moves round its own 21 positions. Both leave for the main menu, which
// restarts its advertisement itself; only the study screen closes the review menu.
extern const study::StudyConfig kStudy405;
extern const study::StudyConfig kQuickStudy405;

}  // namespace edition405
