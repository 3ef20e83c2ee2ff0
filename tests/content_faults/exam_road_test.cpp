// The exam road, from the menu through login, answers, result, review and a new attempt, on a
// program folder whose question pictures and sample photo are missing or broken in every way:
// missing, empty, text, cut in half, and JPEG, PNG and BMP headers of 60000 x 60000 pixels.
#include <gtest/gtest.h>

#include "broken_files.h"
#include "content_folder.h"
#include "content_program.h"
#include "damage.h"
#include "exam/digit_sheet.h"
#include "toolkit/values.h"

namespace {

using namespace contentfaults;

TEST(ExamRoadOnBrokenPictures, CompletesAndLeavesTheBrokenSlotsEmpty) {
    ContentFolder folder;
    damageQuestionPictures(folder);
    folder.write("image/hinhmau.jpg", broken::hugeJpeg(60000, 60000));
    tk::SilentAudio silence;
    PeakMemory memory;
    for (int width : {1024, 800})
        for (const char* classButton : {"CMlambai", "thic", "thiA"}) {
            SCOPED_TRACE(std::string(classButton) + " at width " + std::to_string(width));
            ContentProgram p(folder.path(), silence, width);
            exam::ExamScreen& sheet = logIn(p, classButton);
            p.advance(5000);
            int damaged = 0;
            for (int slot = 1; slot <= sheet.slotCount; ++slot) {
                int question = static_cast<int>(tk::Val(sheet.hinh[slot].Caption));
                EXPECT_EQ(static_cast<bool>(sheet.anh[slot].picture()), !questionPictureDamaged(question))
                    << "slot " << slot << ", question " << question;
                damaged += questionPictureDamaged(question);
            }
            EXPECT_GT(damaged, 0);
            EXPECT_LT(damaged, sheet.slotCount);
            finishReviewAndStartAgain(p, sheet);
            ASSERT_NE(p.program.activeForm(), nullptr);
            EXPECT_EQ(p.program.activeForm()->name, "chonde");
            EXPECT_EQ(p.program.forms().size(), 1u) << "nothing of the attempt stays open";
            // Only the photo's load escapes its handler, which keeps the details it has shown.
            std::string photo = folder.path() + "/image/hinhmau.jpg";
            EXPECT_EQ(p.failures, std::vector<std::string>{"Picture too large: " + photo});
        }
    EXPECT_LT(memory.growthMiB(), 256);
}

}  // namespace

// The 405-question program's road: intro, login, details, exam, confirmation, result, review,
// scoring again and back to the menu, on a folder of broken question pictures.
TEST(ExamRoad405OnBrokenPictures, CompletesAndLeavesTheBrokenSlotsEmpty) {
    ContentFolder folder(kContent405);
    damageQuestionPictures(folder);
    tk::SilentAudio silence;
    PeakMemory memory;
    for (const char* classButton : {"CMlambai", "thic"}) {
        SCOPED_TRACE(classButton);
        ContentProgram p(folder.path(), silence, 1024, kEdition405);
        tk::Program& app = p.program;
        p.click("flash", "Command1");
        p.click("chonde", classButton);
        app.type("K1");
        app.keyPress(tk::kKeyReturn);
        app.type("1234");
        app.keyPress(tk::kKeyReturn);
        p.click("kiemtra", "Command2");
        auto& sheet = dynamic_cast<exam::DigitSheet&>(app.form("thi"));
        p.advance(5000);
        int damaged = 0;
        for (int slot = 1; slot <= sheet.slotCount; ++slot) {
            app.click(sheet.cau[slot]);
            const int question = static_cast<int>(tk::Val(sheet.hinh[slot].Caption));
            EXPECT_EQ(static_cast<bool>(sheet.Image[slot].picture()), !questionPictureDamaged(question))
                << "slot " << slot << ", question " << question;
            damaged += questionPictureDamaged(question);
            app.type("1");
        }
        EXPECT_GT(damaged, 0);
        EXPECT_LT(damaged, sheet.slotCount);
        for (const char* then : {"Command1", "Command3"}) {  // review, then start again
            app.keyPress(tk::kKeyEscape);
            p.click("thongbao1", "Command1");
            p.click("ketquathi", then);
        }
        ASSERT_NE(app.activeForm(), nullptr);
        EXPECT_EQ(app.activeForm()->name, "chonde");
        EXPECT_EQ(app.existing("thi"), nullptr);
        EXPECT_EQ(p.failures, std::vector<std::string>{});
    }
    EXPECT_LT(memory.growthMiB(), 256);
}
