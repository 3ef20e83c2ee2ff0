#pragma once
#include <optional>
#include <span>

#include "exam/key_fill.h"
#include "toolkit/color.h"

namespace study {

// A study order: the positions of its ring and the question each one names.
struct StudyOrder {
    std::optional<int> (*question)(int position) noexcept;  // nullptr: the position is the question
    int positions;
};

// The order that a mode of the review menu (`ontap.tailieuon`) selects, and the colour that the
// choice gives the screen's `tailieu` label.
struct ModeOrder {
    const char* mode;  // nullptr: whatever the mode
    const StudyOrder* order;
    std::optional<tk::Color> tailieu;
};

enum class Start { FromReviewMenu, AtFirstPosition };

enum class Answers {
    TickBoxes,  // digits and clicks tick the boxes; the check forms the answer code of the ticks
    OneDigit,   // a digit is the answer; a digit beyond the option count is refused with a sound
};

enum class BoxClick { TicksAndLights, TicksOnly };

// The picture that a completed check puts in place of the question picture: the answer
// picture of the question's number in `folder`, after every check or after a wrong one only.
enum class ShownAfter { EveryCheck, WrongCheck };
struct AnswerPicture {
    const char* folder;
    ShownAfter after;
};
inline constexpr AnswerPicture kAnswerPictureOfEveryCheck{.folder = "\\image\\image2\\",
                                                          .after = ShownAfter::EveryCheck};

// What the mouse on the screen's background does to the answer boxes' colours.
enum class Background { LeavesTheBoxes, ResetsTheBoxes };

enum class AfterCheck { Nothing, ShowsTheHint };

// Where a study screen's ways back lead: the screen closes, then this.
struct RoadBack {
    bool closesReviewMenu;
    bool restartsAdvert;  // the main menu's Timer3 starts its advertisement again
};

// What makes one study screen differ from another; the mechanism is the study screen's.
struct StudyConfig {
    Start start;                             // a start that names no question opens position 1
    std::span<const ModeOrder> openingOrder; // the first that matches the mode maps the start
    std::span<const ModeOrder> pagingOrder;  // and each page turn; none matching maps nothing
    exam::KeyLookup key;
    Answers answers;
    BoxClick boxClick;
    Background background;
    const char* noAnswerNotice;
    AnswerPicture answerPicture;
    RoadBack back;    // "Trở về "
    RoadBack escape;  // Esc, confirmed
    AfterCheck afterCheck;  // the quick-study hint of the position
};

}  // namespace study
