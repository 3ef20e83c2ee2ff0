#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct ContentRequest {
    std::filesystem::path folder;  // the program's own folder
    int questions = 0;
    // Number of options shown on a question's picture; questions count from 1.
    std::function<int(int question)> optionCount = [](int) { return 4; };
    // Also the answer pictures of image/hinhanh/, read by a quick-study screen.
    bool quickStudyAnswers = false;
    // Stand-in movie files written into image/ under these names.
    std::vector<std::string> movies;
};

// Writes image/, image/image2/ and audio/ under the folder: question and
// answer pictures, the sample photo, the navigation bitmaps, the click and
// refusal sounds and the songs. Needs a QGuiApplication (for fonts).
// Returns an empty string on success, otherwise what could not be written.
std::string generateContent(const ContentRequest& request);

}  // namespace content
