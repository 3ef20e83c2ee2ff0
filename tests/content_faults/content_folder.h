#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace contentfaults {

// The folders where the build generates the content of each program.
extern const char* const kContent450;
extern const char* const kContent405;

// A program folder of its own for one test: links to the content that the build generated for
// a program (image/ with its subfolders, audio/), any of which the test may replace by a broken
// file or remove.
class ContentFolder {
public:
    explicit ContentFolder(std::string generatedFolder = kContent450);
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    std::string path() const { return root_.string(); }
    // Relative paths as the program folder has them, e.g. "image/12.jpg".
    void write(const std::string& relative, const std::string& bytes) const;
    void remove(const std::string& relative) const;
    // The file as the build generated it.
    std::string generated(const std::string& relative) const;
    // Every file of the folder under `relative`, e.g. "image/image2", as relative paths.
    std::vector<std::string> filesIn(const std::string& relative) const;

private:
    std::filesystem::path root_;
    std::filesystem::path generated_;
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
