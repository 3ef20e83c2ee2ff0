/*
 * Gives each test a throwaway program folder: a fresh temporary directory that mirrors the
 * generated image and audio trees as symbolic links, so a test can replace or delete single files
 * without touching the build's content. write and remove act on the copy, generated reads the
 * untouched original, and the destructor deletes the whole tree. PeakMemory reads Linux's
 * /proc/self/status to measure how far peak resident memory rose after it was made.
 */
#include "content_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace contentfaults {
namespace fs = std::filesystem;

namespace {

// A line "Name:   1234 kB" of /proc/self/status.
long long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    // atoll skips the spaces after the colon and stops at " kB", so "VmRSS:   1234 kB" gives 1234.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::atoll(line.c_str() + name.size() + 1);
    throw std::runtime_error("no " + name + " in /proc/self/status");
}

}  // namespace

const char* const kContent450 = VELOMAR_PROGRAM_FOLDER;
const char* const kContent405 = VELOMAR_405_PROGRAM_FOLDER;

ContentFolder::ContentFolder(std::string generatedFolder) : generated_(std::move(generatedFolder)) {
    std::string pattern = (fs::temp_directory_path() / "bad_content_XXXXXX").string();
    // mkdtemp rewrites the X's in place, which is why the pattern's own buffer is passed.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    for (const char* folder : {"image", "audio"}) {
        fs::create_directories(root_ / folder);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(generated_ / folder)) {
            // The same relative path under root_, so generated/image/12.jpg becomes
            // root_/image/12.jpg.
            fs::path target = root_ / fs::relative(entry.path(), generated_);
            if (entry.is_directory()) fs::create_directories(target);
            else fs::create_symlink(entry.path(), target);
        }
    }
}

ContentFolder::~ContentFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void ContentFolder::write(const std::string& relative, const std::string& bytes) const {
    fs::path file = root_ / relative;
    // Removing first drops the symbolic link; writing through the link would overwrite the
    // generated file.
    fs::remove(file);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ContentFolder::remove(const std::string& relative) const { fs::remove(root_ / relative); }

std::string ContentFolder::generated(const std::string& relative) const {
    std::ifstream file(generated_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> ContentFolder::filesIn(const std::string& relative) const {
    std::vector<std::string> out;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_ / relative))
        if (!entry.is_directory()) out.push_back(entry.path().lexically_relative(root_).string());
    // Sorted so that the damage damageEverything deals out by position lands on the same files
    // every run.
    std::sort(out.begin(), out.end());
    return out;
}

// Writing 5 to clear_refs starts the peak over from the memory in use now.
PeakMemory::PeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    startKiB_ = statusKiB("VmRSS");
}

// Integer division truncates, so a rise of 2047 KiB reports 1.
long long PeakMemory::growthMiB() const { return (statusKiB("VmHWM") - startKiB_) / 1024; }

}  // namespace contentfaults
