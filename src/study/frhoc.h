#pragma once
#include "study/study_screen.h"

namespace study {

// The study screen for the whole bank, from the review menu's start, in the order of its mode.
class frhoc : public StudyScreen {
public:
    static constexpr const char* kName = "frhoc";
    explicit frhoc(tk::Program& app);
};

// Its rules: mode "1" the book order, mode "2" the school-material order; ticks checked against
// the 450-row key; both ways back close the review menu and restart the menu's advertisement.
extern const StudyConfig kBankStudy;

// The notice of a check without any tick, on both screens that answer by ticks.
inline constexpr const char* kNoTickNotice =
    " ban chua tra loi cau hoi - nhan so 1->4 tren ban phim de tra loi hoac kich chuot vao cac dap an dung ";

// The way back of both screens that the review menu opens: the review menu closes with them
// and the main menu's advertisement restarts.
inline constexpr RoadBack kLeavingTheReviewMenu{.closesReviewMenu = true, .restartsAdvert = true};

}  // namespace study
