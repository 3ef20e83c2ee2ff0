#pragma once
#include <string>

#include "content_folder.h"

namespace contentfaults {

// The damage a question picture can take, by the question number: question n gets kind
// n % kPictureDamageKinds, and kind 0 leaves the picture whole.
inline constexpr int kPictureDamageKinds = 8;
bool questionPictureDamaged(int question);
void damageQuestionPictures(const ContentFolder& folder);

// Every kind of damage at once: question pictures as above, the login's sample photo a
// decompression bomb, sounds and songs missing or broken in turn, movies that are not movies.
void damageEverything(const ContentFolder& folder);

}  // namespace contentfaults
