// The intro, the menu, the about screen, the study screens and the practical-exam movie screen
// of both programs play sounds, songs and movies from the program folder. With any of them
// missing or broken, and with or without an audio device, every screen goes on and the program
// ends as asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content_folder.h"
#include "content_program.h"
#include "damage.h"
#include "toolkit/sound/sdl_audio.h"

namespace {

using namespace contentfaults;

// The road through every screen of a program that plays a sound, a song or a movie; it ends
// the program.
struct MediaRoad {
    const char* program;
    const Edition* edition;
    const char* contentFolder;
    void (*walk)(ContentProgram& p);
};

// The study screen's songs change on the clock: ten minutes hear several of them.
void walk450(ContentProgram& p) {
    tk::Program& app = p.program;
    p.advance(300);
    EXPECT_TRUE(app.form("chonde").ctl("video").Playing()) << "the advertisement";
    p.click("chonde", "Label3");
    p.click("Form1", "imgve");  // back to the menu with the click sound
    p.click("chonde", "Command2");
    p.open("frhoc");  // the study screen, with its song and clock movie
    const std::string firstSong = app.form("frhoc").ctl("napnhac").Caption;
    p.advance(600000);
    EXPECT_NE(app.form("frhoc").ctl("napnhac").Caption, firstSong) << "the songs change";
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
}

// The intro's movie hands over to the menu on its own; Esc on the study screen, confirmed, goes
// back to the menu.
void walk405(ContentProgram& p) {
    tk::Program& app = p.program;
    EXPECT_TRUE(app.form("flash").ctl("ShockwaveFlash1").Playing()) << "the intro";
    p.advance(20000);
    EXPECT_EQ(app.existing("flash"), nullptr);
    EXPECT_TRUE(app.form("chonde").ctl("video").Playing()) << "the advertisement";
    p.click("chonde", "Label3");
    p.click("Form1", "imgve");
    p.click("chonde", "THUCHANH");
    EXPECT_TRUE(app.form("THITHUCHANH").ctl("ShockwaveFlash1").Playing());
    p.click("THITHUCHANH", "Command1");
    p.click("chonde", "Command2");
    app.type("12\r");  // the study screen, with its songs, clock movie and refusal sound
    const std::string firstSong = app.form("frhoc").ctl("napnhac").Caption;
    app.type("4");
    p.advance(600000);
    EXPECT_NE(app.form("frhoc").ctl("napnhac").Caption, firstSong) << "the songs change";
    p.messages.answers = {1};
    app.keyPress(tk::kKeyEscape);
    p.click("chonde", "Label3");
    p.click("Form1", "imgve2");
}

const MediaRoad kRoads[] = {
    {"450", &kEdition450, kContent450, walk450},
    {"405", &kEdition405, kContent405, walk405},
};

struct MediaCase {
    const MediaRoad* road;
    const char* driver;  // SDL's audio driver; one that does not exist leaves no device
    const Damage* damage;
};

void PrintTo(const MediaCase& c, std::ostream* out) {
    *out << c.road->program << ", " << c.driver << ", " << c.damage->what;
}

std::string nameOf(const ::testing::TestParamInfo<MediaCase>& info) {
    return testNameOf(std::string(info.param.road->program) + "_" + info.param.driver + "_" + info.param.damage->what);
}

std::vector<MediaCase> cases() {
    std::vector<MediaCase> out;
    for (const MediaRoad& road : kRoads)
        for (const char* driver : {"disk", "no_such_driver"})
            for (const Damage& damage : mediaDamage()) out.push_back({&road, driver, &damage});
    return out;
}

struct BrokenMedia : ::testing::TestWithParam<MediaCase> {
    ContentFolder folder{GetParam().road->contentFolder};

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() + "/heard.raw").c_str(), 1);
        std::vector<std::string> files = folder.filesIn("audio");
        for (const char* movie : {"image/quangcao.swf", "image/THITH.swf", "image/DONGHO.SWF", "image/flashtb.swf"})
            files.push_back(movie);
        for (const std::string& file : files) GetParam().damage->apply(folder, file);
    }
};

TEST_P(BrokenMedia, EveryScreenGoesOnAndTheProgramEndsAsAsked) {
    PeakMemory memory;
    {
        tk::SdlAudio audio;
        ContentProgram p(folder.path(), audio, 1024, *GetParam().road->edition);
        GetParam().road->walk(p);
        EXPECT_TRUE(p.program.ended());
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

INSTANTIATE_TEST_SUITE_P(Damage, BrokenMedia, ::testing::ValuesIn(cases()), nameOf);

}  // namespace
