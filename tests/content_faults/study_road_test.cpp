// The exam, study and practice roads of the 450-question program on a folder whose question
// pictures, answer pictures, navigation bitmaps or sample photo are all broken in one way: page
// turns, checks and hovers go on, a picture that does not load leaves its area empty or as it
// was, and every road ends back on the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "content_folder.h"
#include "content_program.h"
#include "damage.h"
#include "study/study_screen.h"
#include "toolkit/values.h"

namespace {

using namespace contentfaults;

bool numbered(const std::string& file) {
    std::string stem = std::filesystem::path(file).stem().string();
    return std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); });
}

struct PictureGroup {
    const char* what;
    std::vector<std::string> (*files)(const ContentFolder&);
};

const PictureGroup kGroups[] = {
    {"question pictures",
     [](const ContentFolder& f) {
         std::vector<std::string> out;
         for (const std::string& file : f.filesIn("image"))
             if (numbered(file)) out.push_back(file);
         return out;
     }},
    {"answer pictures", [](const ContentFolder& f) { return f.filesIn("image/image2"); }},
    {"navigation bitmaps",
     [](const ContentFolder&) {
         return std::vector<std::string>{"image/lui1.BMP", "image/lui1b.BMP", "image/tien1.BMP", "image/tien1b.BMP"};
     }},
    {"sample photo", [](const ContentFolder&) { return std::vector<std::string>{"image/hinhmau.jpg"}; }},
};

struct PictureCase {
    const PictureGroup* group;
    const Damage* damage;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.group->what << ", " << c.damage->what; }

std::string nameOf(const ::testing::TestParamInfo<PictureCase>& info) {
    return testNameOf(std::string(info.param.group->what) + "_" + info.param.damage->what);
}

std::vector<PictureCase> cases() {
    std::vector<PictureCase> out;
    for (const PictureGroup& group : kGroups)
        for (const Damage& damage : pictureDamage()) out.push_back({&group, &damage});
    return out;
}

struct BrokenPictureRoads : ::testing::TestWithParam<PictureCase> {
    ContentFolder folder;
    tk::SilentAudio silence;
    const bool questionsBroken = GetParam().group == &kGroups[0];
    const bool answersBroken = GetParam().group == &kGroups[1];
    const bool arrowsBroken = GetParam().group == &kGroups[2];
    const bool photoBroken = GetParam().group == &kGroups[3];

    void SetUp() override {
        for (const std::string& file : GetParam().group->files(folder)) GetParam().damage->apply(folder, file);
    }

    bool shows(const tk::Control& c, const std::string& file) const {
        return c.picture() && c.picture().path.ends_with(file);
    }

    // Page turns both ways, a digit and a check, the mouse over both arrows and then over the
    // background, and a few seconds of music and clock at each position.
    void study(ContentProgram& p, study::StudyScreen& s) {
        tk::Program& app = p.program;
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(s.name + " step " + std::to_string(step));
            app.click(step % 3 == 2 ? s.nutlui : s.nuttien);
            const std::string question = s.nhancauso.Caption;
            EXPECT_EQ(static_cast<bool>(s.cauhoi.picture()), !questionsBroken) << "question " << question;
            app.type("1");
            app.click(s.tinhdiem);
            EXPECT_EQ(shows(s.cauhoi, "/image2/" + question + ".jpg"), !answersBroken) << "question " << question;
            app.mouseMove(s, &s.nutlui);
            EXPECT_EQ(shows(s.nutlui, "/lui1b.BMP"), !arrowsBroken);
            app.mouseMove(s, &s.nuttien);
            EXPECT_EQ(shows(s.nuttien, "/tien1b.BMP"), !arrowsBroken);
            app.mouseMove(s, nullptr, 0, 10, 10);
            EXPECT_EQ(shows(s.nutlui, "/lui1.BMP") && shows(s.nuttien, "/tien1.BMP"), !arrowsBroken);
            p.advance(3000);
        }
        app.click(s.thilai);
    }

    // The login with the sample details and their photo, then the exam road to a new attempt.
    void exam(ContentProgram& p) {
        exam::ExamScreen& sheet = logIn(p, "CMlambai");
        EXPECT_EQ(shows(p.program.form("nhapbaodanh").ctl("Image1"), "/hinhmau.jpg"), !photoBroken);
        p.advance(5000);
        for (int slot = 1; slot <= sheet.slotCount; ++slot)
            EXPECT_EQ(static_cast<bool>(sheet.anh[slot].picture()), !questionsBroken) << "slot " << slot;
        finishReviewAndStartAgain(p, sheet);
    }

    void practice(ContentProgram& p, const char* choice, int set) {
        tk::Program& app = p.program;
        p.click("chonde", "Command2");
        app.click(app.form("ontap").ctl(choice, set));
        auto& sheet = dynamic_cast<exam::ExamScreen&>(*app.activeForm());
        const std::string name = sheet.name;
        SCOPED_TRACE(name);
        p.advance(5000);
        for (int slot = 1; slot <= sheet.slotCount; ++slot)
            EXPECT_EQ(static_cast<bool>(sheet.anh[slot].picture()), !questionsBroken) << "slot " << slot;
        for (int slot = 1; slot <= sheet.slotCount; ++slot) {
            app.type("1");
            app.keyDown(tk::kKeyDown);
        }
        app.keyPress(tk::kKeyEscape);
        p.click(sheet.config.result.dialog, "Command3");  // the sheet closes
        EXPECT_EQ(app.existing(name), nullptr);
        p.click("ontap", "imgve");
    }

    void expectBackOnTheMenu(const ContentProgram& p) {
        ASSERT_NE(p.program.activeForm(), nullptr);
        EXPECT_EQ(p.program.activeForm()->name, "chonde");
        for (tk::Form* f : p.program.forms())
            EXPECT_FALSE(dynamic_cast<study::StudyScreen*>(f) || dynamic_cast<exam::ExamScreen*>(f)) << f->name;
    }
};

TEST_P(BrokenPictureRoads, ExamStudyAndPracticeGoOnAndEndOnTheMenu) {
    PeakMemory memory;
    for (int width : {1024, 800}) {
        SCOPED_TRACE(width);
        ContentProgram p(folder.path(), silence, width);
        tk::Program& app = p.program;
        exam(p);
        expectBackOnTheMenu(p);
        // Only the photo's load escapes its handler, which keeps the details it has shown.
        EXPECT_EQ(p.failures.size(), photoBroken ? 1u : 0u);
        p.failures.clear();

        p.click("chonde", "Command2");
        app.form("ontap").ctl("socauhoi").setText("255");
        app.keyPress(tk::kKeyReturn);
        study(p, dynamic_cast<study::StudyScreen&>(app.form("frhoc")));
        p.click("chonde", "Command2");
        app.form("ontap").ctl("socauhoi").setText("100");
        p.click("ontap", "Command1");
        study(p, dynamic_cast<study::StudyScreen&>(app.form("hoca1")));
        p.click("chonde", "Label3");
        app.dispatch([&] { app.form("Form1").ctl("hocmeo").Click(); });  // the hidden quick-study button
        p.click("password", "Command2");
        study(p, dynamic_cast<study::StudyScreen&>(app.form("dayluat")));
        expectBackOnTheMenu(p);

        practice(p, "Option1", 15);
        practice(p, "A1", 8);
        expectBackOnTheMenu(p);
        EXPECT_EQ(p.failures, std::vector<std::string>{});
    }
    // The address sanitizer keeps up to 256 MiB of freed memory aside; one picture of the size
    // the broken headers declare would take 13 GiB.
    EXPECT_LT(memory.growthMiB(), 512);
}

INSTANTIATE_TEST_SUITE_P(Damage, BrokenPictureRoads, ::testing::ValuesIn(cases()), nameOf);

}  // namespace

namespace {

// The 405 program's quick-study screen, which no road opens, shows its own answer picture from
// image/hinhanh/ after a wrong check; with those pictures broken in each way, the question's
// picture stays and every check and page turn goes on.
struct BrokenQuickStudyPictures : ::testing::TestWithParam<const Damage*> {};

TEST_P(BrokenQuickStudyPictures, ChecksAndPageTurnsGoOn) {
    ContentFolder folder(kContent405);
    for (const std::string& file : folder.filesIn("image/hinhanh")) GetParam()->apply(folder, file);
    tk::SilentAudio silence;
    ContentProgram p(folder.path(), silence, 1024, kEdition405);
    tk::Program& app = p.program;
    p.open("dayluat");
    auto& s = dynamic_cast<study::StudyScreen&>(app.form("dayluat"));
    int wrong = 0;
    for (int step = 0; step < 21; ++step) {
        SCOPED_TRACE("position " + s.cautheosach.Caption);
        const std::string question = s.nhancauso.Caption;
        app.type(s.dapanhoc.Caption == "1" ? "2\r" : "1\r");
        if (s.nhansai.Visible) {
            ++wrong;
            EXPECT_FALSE(s.cauhoi.picture().path.ends_with("/hinhanh/" + question + ".jpg"));
        }
        app.keyDown(tk::kKeyPageDown);
    }
    EXPECT_GT(wrong, 0);
    EXPECT_EQ(s.demcaulam.Caption, "21");
    EXPECT_EQ(p.failures, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Damage, BrokenQuickStudyPictures, ::testing::ValuesIn([] {
                             std::vector<const Damage*> out;
                             for (const Damage& d : pictureDamage()) out.push_back(&d);
                             return out;
                         }()),
                         [](const ::testing::TestParamInfo<const Damage*>& info) { return testNameOf(info.param->what); });

}  // namespace
