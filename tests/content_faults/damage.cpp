#include "damage.h"

#include <functional>

#include "broken_files.h"

namespace contentfaults {
namespace {

using Damage = std::function<void(const ContentFolder&, const std::string& file)>;

void write(const ContentFolder& f, const std::string& file, const std::string& bytes) { f.write(file, bytes); }

std::string firstHalfOf(const std::string& file) { return broken::firstHalf(ContentFolder::generated(file)); }

const Damage kPictureDamage[kPictureDamageKinds - 1] = {
    [](const ContentFolder& f, const std::string& file) { f.remove(file); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, ""); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, broken::kText); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, firstHalfOf(file)); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, broken::hugeJpeg(60000, 60000)); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, broken::hugePng(60000, 60000)); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, broken::hugeBmp(60000, 60000)); },
};

const Damage kSoundDamage[] = {
    [](const ContentFolder& f, const std::string& file) { f.remove(file); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, ""); },
    [](const ContentFolder& f, const std::string& file) { write(f, file, firstHalfOf(file)); },
    [](const ContentFolder& f, const std::string& file) {
        write(f, file, file.ends_with(".mid") ? broken::midiDeclaringGigabytes() : broken::wavDeclaringGigabytes());
    },
};

}  // namespace

bool questionPictureDamaged(int question) { return question % kPictureDamageKinds != 0; }

void damageQuestionPictures(const ContentFolder& folder) {
    for (int question = 1; question <= 450; ++question)
        if (questionPictureDamaged(question))
            kPictureDamage[question % kPictureDamageKinds - 1](folder, "image/" + std::to_string(question) + ".jpg");
}

void damageEverything(const ContentFolder& folder) {
    damageQuestionPictures(folder);
    write(folder, "image/hinhmau.jpg", broken::hugeJpeg(60000, 60000));
    std::vector<std::string> sounds = {"audio/nut.wav", "audio/sai.wav"};
    for (int song = 0; song < 25; ++song) sounds.push_back("audio/" + std::to_string(song) + ".mid");
    for (std::size_t i = 0; i < sounds.size(); ++i) kSoundDamage[i % std::size(kSoundDamage)](folder, sounds[i]);
    for (const char* movie : {"image/quangcao.swf", "image/THITH.swf", "image/DONGHO.SWF"})
        write(folder, movie, broken::kText);
}

}  // namespace contentfaults
