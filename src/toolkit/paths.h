#pragma once
#include <string>

namespace tk {

// "\image\12.jpg" under a folder, as a real path: separators turned to '/', and where the
// exact name is missing, a file whose name differs only in letter case is taken.
std::string resolveInFolder(const std::string& folder, const std::string& relative);

// The folder of the running executable, without a trailing separator.
std::string executableFolder();

}  // namespace tk
