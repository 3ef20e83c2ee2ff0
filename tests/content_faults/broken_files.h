#pragma once
#include <string>

// Bytes of the files a damaged program folder may hold. Pictures are made by Qt's own
// writers and then damaged; the "huge" ones are small files whose headers declare a picture
// of width x height pixels, as a decompression bomb does.
namespace broken {

std::string jpeg(int width = 64, int height = 48);
std::string progressiveJpeg(int width = 320, int height = 240);
std::string png(int width = 64, int height = 48);
std::string bmp(int width = 64, int height = 48);

std::string hugeJpeg(int width, int height);
std::string hugePng(int width, int height);
std::string hugeBmp(int width, int height);

std::string firstHalf(const std::string& bytes);
// A file of text where a picture, a sound or a movie should be.
inline const std::string kText = "Hình câu hỏi\r\nthis file holds text only\r\n";

// Sounds: a whole WAV and a whole MIDI song, and headers that promise far more than follows.
std::string wav();
std::string midi();
std::string wavDeclaringGigabytes();
std::string midiDeclaringGigabytes();

}  // namespace broken
