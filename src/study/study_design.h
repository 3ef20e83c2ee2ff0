#pragma once
#include <vector>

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

// The screens that answer by ticking boxes share one layout; the A1 screen's banner has a back
// colour of its own and sits a little higher in its smaller window.
struct TickBoxLook {
    tk::Color bannerBack;
    bool bannerTransparent;
    int bannerTop;
    bool musicPictureVisible;
};
std::vector<tk::Design> tickBoxStudyDesign(const TickBoxLook& look);

}  // namespace study
