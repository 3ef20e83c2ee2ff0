#pragma once
#include <span>
#include <vector>

#include "shell/design_pictures.h"
#include "toolkit/control.h"

namespace study {

inline constexpr const char* kBanner =
    "     Chúc các bạn ôn tập tốt và thi đạt kết quả cao  -  Học kỹ từng câu, xem đáp án và ghi nhớ mẹo  -  ";

inline constexpr tk::Color kStudyBack = tk::kSysScrollBar;
inline constexpr tk::Font kStudyFont{.size = 14.25, .bold = true};
inline constexpr tk::Font kStudySmallFont{.size = 9.75, .bold = true};

// "Trở về " and "Thoát" at the given width, the Esc reminder and the three counters.
std::vector<tk::Design> waysOutAndCounters(int buttonWidth);

// The hidden machinery of every study screen: the song player and its count, the refusal
// sound's player, the time of day, the banner's timer and the four frame lines.
std::vector<tk::Design> studyMachinery();

// The screens that answer by ticking boxes share one layout, in the bank study screen's places;
// the A1 screen's banner has a back colour of its own.
struct TickBoxLook {
    tk::Color bannerBack;
    bool bannerTransparent;
    bool musicPictureVisible;
};
std::vector<tk::Design> tickBoxStudyDesign(const TickBoxLook& look);

// A picture that a control carries in the design rather than reads from the program folder.
struct DesignPicture {
    const char* control;
    tk::Picture (*picture)();
};

// The arrows show their design bitmaps until the mouse first loads the files; the music picture.
inline constexpr DesignPicture kArrowAndMusicPictures[] = {
    {"nutlui", shell::pictures::pageBackArrow},
    {"nuttien", shell::pictures::pageForwardArrow},
    {"Imgdoinhac", shell::pictures::musicNotes},
};

// Where a control stands on a screen that shares another's layout in a window of its own size.
struct Place {
    const char* name;
    tk::Rect pos;
};
// The table with each named control at its place; a place for a control the table lacks is a
// fault of the design.
std::vector<tk::Design> placedAt(std::vector<tk::Design> table, std::span<const Place> places);

}  // namespace study
