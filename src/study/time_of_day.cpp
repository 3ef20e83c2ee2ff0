/*
 * Formats seconds of the day as zero-padded HH:MM:SS, with hours wrapping at 24; 3725 gives
 * "01:02:05".
 */
#include "study/time_of_day.h"

#include <cstdio>

namespace study {

std::string timeOfDayText(int secondsOfDay) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", secondsOfDay / 3600 % 24, secondsOfDay / 60 % 60,
                  secondsOfDay % 60);
    return text;
}

}  // namespace study
