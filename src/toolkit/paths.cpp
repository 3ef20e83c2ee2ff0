/*
 * Turns a design-relative path into an existing path under a folder. It accepts backslashes, a
 * repeated folder prefix, leading slashes and names that differ in letter case. It also finds the
 * running executable's folder.
 */
#include "toolkit/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tk {
namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string resolveInFolder(const std::string& folder, const std::string& relative) {
    std::string rel = relative;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    // With folder "/app", the path "\image\12.jpg" becomes "/image/12.jpg" and then
    // "image/12.jpg".
    if (rel.rfind(folder, 0) == 0) rel = rel.substr(folder.size());
    while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
    fs::path exact = fs::path(folder) / rel;
    std::error_code ec;
    // The error_code overloads treat failures as "does not exist" instead of throwing.
    if (fs::exists(exact, ec)) return exact.string();

    fs::path at = folder.empty() ? fs::path(".") : fs::path(folder);
    // Each part that is missing is replaced by the first entry whose name matches it ignoring
    // case. When none matches, the path is left as it is, the remaining parts fail too, and the
    // exact path is returned.
    for (const fs::path& part : fs::path(rel)) {
        fs::path next = at / part;
        if (!fs::exists(next, ec)) {
            for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
                if (sameIgnoringCase(it->path().filename().string(), part.string())) {
                    next = it->path();
                    break;
                }
            }
        }
        at = next;
    }
    return fs::exists(at, ec) ? at.string() : exact.string();
}

std::string executableFolder() {
    std::error_code ec;
    // This reads a Linux-only link; when the read fails, the current directory "." is used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace tk
