// The menu, the about screen, the study screens and the practical-exam movie screen play
// sounds, songs and movies from the program folder. With any of them missing or broken, and
// with or without an audio device, every screen goes on and the program ends as asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "broken_files.h"
#include "content_folder.h"
#include "content_program.h"
#include "toolkit/sound/sdl_audio.h"

namespace {

using namespace contentfaults;

constexpr int kSongs = 25;
const char* const kMovies[] = {"image/quangcao.swf", "image/THITH.swf", "image/DONGHO.SWF"};

struct MediaDamage {
    const char* what;
    std::function<std::string(const std::string& file)> bytes;  // nullptr: the file is removed
};

bool isSong(const std::string& file) { return file.ends_with(".mid"); }

const MediaDamage kMediaDamage[] = {
    {"missing", nullptr},
    {"empty", [](const std::string&) { return std::string(); }},
    {"text", [](const std::string&) { return broken::kText; }},
    {"cut in half", [](const std::string& file) { return broken::firstHalf(ContentFolder::generated(file)); }},
    {"declaring gigabytes",
     [](const std::string& file) {
         return isSong(file) ? broken::midiDeclaringGigabytes() : broken::wavDeclaringGigabytes();
     }},
    {"the other format", [](const std::string& file) { return isSong(file) ? broken::wav() : broken::midi(); }},
};

struct MediaCase {
    const char* driver;  // SDL's audio driver; one that does not exist leaves no device
    const MediaDamage* damage;
};

void PrintTo(const MediaCase& c, std::ostream* out) { *out << c.driver << ", " << c.damage->what; }

std::string nameOf(const ::testing::TestParamInfo<MediaCase>& info) {
    std::string name = std::string(info.param.driver) + "_" + info.param.damage->what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<MediaCase> cases() {
    std::vector<MediaCase> out;
    for (const char* driver : {"disk", "no_such_driver"})
        for (const MediaDamage& damage : kMediaDamage) out.push_back({driver, &damage});
    return out;
}

struct MediaRoad : ::testing::TestWithParam<MediaCase> {
    ContentFolder folder;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() + "/heard.raw").c_str(), 1);
        std::vector<std::string> files = {"audio/nut.wav", "audio/sai.wav"};
        for (int song = 0; song < kSongs; ++song) files.push_back("audio/" + std::to_string(song) + ".mid");
        for (const MediaDamage& damage = *GetParam().damage; const std::string& file : files)
            damage.bytes ? folder.write(file, damage.bytes(file)) : folder.remove(file);
        if (GetParam().damage->bytes)
            for (const char* movie : kMovies) folder.write(movie, broken::kText);
    }
};

TEST_P(MediaRoad, EveryScreenGoesOnAndTheProgramEndsAsAsked) {
    PeakMemory memory;
    {
        tk::SdlAudio audio;
        ContentProgram p(folder.path(), audio, 1024);
        tk::Program& app = p.program;
        p.advance(300);
        EXPECT_TRUE(app.form("chonde").ctl("video").Playing()) << "the advertisement";

        p.click("chonde", "Label3");
        p.click("Form1", "imgve");  // back to the menu with the click sound
        p.click("chonde", "Command2");
        p.open("frhoc");  // the study screen, with its song and clock movie
        p.advance(2000);
        p.click("frhoc", "thilai");
        p.click("chonde", "THUCHANH");
        EXPECT_TRUE(app.form("thuchanh2").ctl("ShockwaveFlash1").Playing());
        p.click("thuchanh2", "Command1");
        p.click("chonde", "Label3");
        app.dispatch([&] { app.form("Form1").ctl("hocmeo").Click(); });  // the hidden quick-study button
        p.click("password", "Command2");
        p.advance(2000);
        p.click("dayluat", "thilai");
        p.click("chonde", "Label3");
        p.click("Form1", "imgve2");  // the click sound, then the end

        EXPECT_TRUE(app.ended());
        EXPECT_EQ(p.failures, std::vector<std::string>{});
    }
    if (std::string(GetParam().driver) == "disk") {
        EXPECT_TRUE(std::filesystem::exists(folder.path() + "/heard.raw")) << "the device was opened";
    }
    // A header that declares 4 GiB makes SDL reserve that much without touching it; under the
    // address sanitizer an eighth of it becomes resident shadow memory. Reading what the header
    // declares would take the whole 4 GiB.
    EXPECT_LT(memory.growthMiB(), 1024);
}

INSTANTIATE_TEST_SUITE_P(Damage, MediaRoad, ::testing::ValuesIn(cases()), nameOf);

}  // namespace
