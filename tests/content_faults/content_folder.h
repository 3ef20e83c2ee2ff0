#pragma once
#include <filesystem>
#include <string>

namespace contentfaults {

// A program folder of its own for one test: links to the content that the build generated
// (image/, image/image2/, audio/), any of which the test may replace by a broken file or remove.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    std::string path() const { return root_.string(); }
    // Relative paths as the program folder has them, e.g. "image/12.jpg".
    void write(const std::string& relative, const std::string& bytes) const;
    void remove(const std::string& relative) const;
    // The file as the build generated it.
    static std::string generated(const std::string& relative);

private:
    std::filesystem::path root_;
};

// The growth of the process's peak resident memory since this probe was made.
class PeakMemory {
public:
    PeakMemory();
    long long growthMiB() const;

private:
    long long startKiB_;
};

}  // namespace contentfaults
