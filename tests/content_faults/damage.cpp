/*
 * Builds the tables of damage and applies them to a ContentFolder; each entry rewrites or removes
 * one file of the copy, leaving the generated content whole. Question pictures are damaged by
 * their file number, so a test can tell from a question number alone whether its picture should
 * show. damageEverything also deals the fixed pictures and every sound and movie through the
 * tables by position.
 */
#include "damage.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <iterator>

#include "broken_files.h"
#include "content/movie_file.h"

namespace contentfaults {
namespace {

bool isSong(const std::string& file) { return file.ends_with(".mid"); }
bool isMovie(const std::string& file) { return file.ends_with(".swf") || file.ends_with(".SWF"); }

// An uncompressed movie whose header gives a file length of 4 GiB.
std::string movieDeclaringGigabytes() {
    std::vector<std::uint8_t> movie = content::encodeStandInMovie();
    // Bytes 4 to 7 of an SWF header are the file length, little-endian, so all 0xFF reads
    // 4294967295.
    for (int i = 4; i < 8; ++i) movie[static_cast<std::size_t>(i)] = 0xFF;
    return std::string(movie.begin(), movie.end());
}

void removed(const ContentFolder& f, const std::string& file) { f.remove(file); }
void empty(const ContentFolder& f, const std::string& file) { f.write(file, ""); }
void text(const ContentFolder& f, const std::string& file) { f.write(file, broken::kText); }
void cutInHalf(const ContentFolder& f, const std::string& file) {
    // Halves the generated bytes rather than the copy's, which may already be damaged.
    f.write(file, broken::firstHalf(f.generated(file)));
}

const Damage kPictureDamage[] = {
    {"missing", removed},
    {"empty", empty},
    {"text", text},
    {"cut in half", cutInHalf},
    {"JPEG of 60000 x 60000",
     [](const ContentFolder& f, const std::string& file) { f.write(file, broken::hugeJpeg(60000, 60000)); }},
    {"PNG of 60000 x 60000",
     [](const ContentFolder& f, const std::string& file) { f.write(file, broken::hugePng(60000, 60000)); }},
    {"BMP of 60000 x 60000",
     [](const ContentFolder& f, const std::string& file) { f.write(file, broken::hugeBmp(60000, 60000)); }},
};
// Kind 0 leaves a picture whole, so the table holds kinds 1 to 7 at indices 0 to 6.
static_assert(std::size(kPictureDamage) == kPictureDamageKinds - 1);

const Damage kMediaDamage[] = {
    {"missing", removed},
    {"empty", empty},
    {"text", text},
    {"cut in half", cutInHalf},
    {"declaring gigabytes",
     [](const ContentFolder& f, const std::string& file) {
         // Chosen by extension: .swf or .SWF gets a movie, .mid a MIDI song, and anything else a
         // WAV.
         f.write(file, isMovie(file)  ? movieDeclaringGigabytes()
                       : isSong(file) ? broken::midiDeclaringGigabytes()
                                      : broken::wavDeclaringGigabytes());
     }},
    {"the other format",
     [](const ContentFolder& f, const std::string& file) { f.write(file, isSong(file) ? broken::wav() : broken::midi()); }},
};

// The number a picture's file name gives, 0 for a name that is not a number.
int numberOf(const std::string& file) {
    std::string stem = std::filesystem::path(file).stem().string();
    // A name such as hinhmau gives 0, which callers treat as no question.
    return stem.find_first_not_of("0123456789") == std::string::npos ? std::stoi(stem) : 0;
}

void damageByNumber(const ContentFolder& folder, const std::string& file, int number) {
    // Question 9 gives kind 1, entry 0, missing; question 15 gives kind 7, the BMP header;
    // question 16 stays whole.
    if (number % kPictureDamageKinds != 0) kPictureDamage[number % kPictureDamageKinds - 1].apply(folder, file);
}

}  // namespace

// The unsigned char cast keeps isalnum defined for bytes above 127, and "cut in half" becomes
// "cut_in_half".
std::string testNameOf(std::string words) {
    for (char& c : words)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return words;
}

std::span<const Damage> pictureDamage() { return kPictureDamage; }
std::span<const Damage> mediaDamage() { return kMediaDamage; }

bool questionPictureDamaged(int question) { return question % kPictureDamageKinds != 0; }

void damageQuestionPictures(const ContentFolder& folder) {
    for (const std::string& file : folder.filesIn("image"))
        if (int question = numberOf(file)) damageByNumber(folder, file, question);
}

void damageEverything(const ContentFolder& folder) {
    damageQuestionPictures(folder);
    // A folder is skipped when absent, since directory_iterator throws on a missing folder.
    for (const char* pictures : {"image/image2", "image/hinhanh"})
        if (std::filesystem::exists(folder.path() + "/" + pictures))
            for (const std::string& file : folder.filesIn(pictures)) damageByNumber(folder, file, numberOf(file));
    const char* const others[] = {"image/hinhmau.jpg", "image/lui1.BMP", "image/lui1b.BMP", "image/tien1.BMP",
                                  "image/tien1b.BMP"};
    // Index (i + 4) % 7 gives hinhmau.jpg the JPEG header, lui1.BMP the PNG header, lui1b.BMP the
    // BMP header, tien1.BMP missing and tien1b.BMP empty.
    for (std::size_t i = 0; i < std::size(others); ++i)
        kPictureDamage[(i + 4) % std::size(kPictureDamage)].apply(folder, others[i]);
    std::vector<std::string> media = folder.filesIn("audio");
    for (const char* movie : {"image/quangcao.swf", "image/THITH.swf", "image/DONGHO.SWF", "image/flashtb.swf"})
        media.push_back(movie);
    // The six kinds are dealt in turn; the sorted audio files come first and the movies after, so
    // the damage a movie takes depends on how many audio files precede it.
    for (std::size_t i = 0; i < media.size(); ++i) kMediaDamage[i % std::size(kMediaDamage)].apply(folder, media[i]);
}

}  // namespace contentfaults
