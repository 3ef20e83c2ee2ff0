#pragma once
#include <span>
#include <string>

#include "content_folder.h"

namespace contentfaults {

// One kind of damage a file of the program folder can take.
struct Damage {
    const char* what;
    void (*apply)(const ContentFolder& folder, const std::string& file);
};

// Pictures: missing, empty, text, cut in half, and JPEG, PNG and BMP headers of 60000 x 60000
// pixels.
std::span<const Damage> pictureDamage();
// Sounds, songs and movies: missing, empty, text, cut in half, headers declaring gigabytes, and
// a whole file of the other sound format.
std::span<const Damage> mediaDamage();

// Words made into the name of a test case: every character that is not a letter or a digit
// becomes '_'.
std::string testNameOf(std::string words);

// The damage a question picture takes by the question number: question n gets the kind
// n % kPictureDamageKinds, counted from 1, and kind 0 leaves the picture whole.
inline constexpr int kPictureDamageKinds = 8;
bool questionPictureDamaged(int question);
void damageQuestionPictures(const ContentFolder& folder);

// Every kind of damage at once, on every file the programs read: question, answer and
// quick-study pictures as above by their number, the navigation bitmaps and the sample photo
// broken in turn, sounds, songs and movies missing or broken in turn.
void damageEverything(const ContentFolder& folder);

}  // namespace contentfaults
