#pragma once
#include "study/study_screen.h"

namespace study {

// The study screen for the 150 questions of the A1 subset.
class hoca1 : public StudyScreen {
public:
    static constexpr const char* kName = "hoca1";
    explicit hoca1(tk::Program& app);
};

// Its rules: the A1 order when the review menu's mode is "3" (and always when paging); ticks
// checked against the 450-row key; a click only ticks, and the background puts the boxes back
// to neutral; the ways back are the bank study screen's.
extern const StudyConfig kA1Study;

}  // namespace study
