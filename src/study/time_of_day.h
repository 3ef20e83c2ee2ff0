#pragma once
#include <string>

namespace study {

// The time of day as the screens show it, "HH:MM:SS".
std::string timeOfDayText(int secondsOfDay);

}  // namespace study
