#pragma once
#include <future>

namespace apps {

// Starts reading the system's font configuration on a thread of its own, so that Qt and the
// program can be set up meanwhile. Wait for it before the first screen shows: placing its
// controls measures their fonts, so Qt reads the same configuration then, and a second reader
// at the same time would read it all again.
std::future<void> readFontConfiguration();

}  // namespace apps
