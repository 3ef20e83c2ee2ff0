// Pictures are decoded when first drawn, so broken content must be drawn as well as loaded: the
// exam and study screens in real windows, on a folder with every kind of damage, painted at
// every question, check and hover.
#include <gtest/gtest.h>

#include <QTest>

#include "apps/VelomarOrvanne/edition450.h"
#include "content_folder.h"
#include "damage.h"
#include "edition405/register_screens.h"
#include "exam/digit_sheet.h"
#include "exam/exam_screen.h"
#include "qt_program.h"
#include "study/study_screen.h"

namespace {

using namespace contentfaults;

struct PaintedRoad : ::testing::Test {
    std::unique_ptr<ContentFolder> folder;
    std::unique_ptr<qttest::QtProgram> t;
    std::vector<std::string> failures;

    void start(const char* content, void (*registerScreens)(tk::Program&), const char* startScreen) {
        folder = std::make_unique<ContentFolder>(content);
        damageEverything(*folder);
        t = std::make_unique<qttest::QtProgram>(folder->path());
        t->machine.width = 1024;
        t->program.setFailureObserver([this](const std::exception& e) { failures.push_back(e.what()); });
        registerScreens(t->program);
        t->program.dispatch([&] { t->program.form(startScreen).Show(); });
        qttest::settle();
    }

    // Paints the screen as it stands now.
    void paint(const tk::Form& form) {
        qttest::settle();
        EXPECT_FALSE(t->grab(form).isNull()) << form.name;
    }
};

TEST_F(PaintedRoad, ExamAndStudyScreensDrawBrokenPicturesAsEmptyAreas) {
    start(kContent450, edition450::registerScreens, edition450::kStartScreen);
    tk::Program& app = t->program;
    app.click(app.form("chonde").ctl("CMlambai"));
    app.click(app.form("nhapbaodanh").ctl("KIEMTRATT"));  // the sample details, with the photo
    paint(app.form("nhapbaodanh"));
    app.type("1234");
    app.keyPress(tk::kKeyReturn);
    auto& sheet = dynamic_cast<exam::ExamScreen&>(*app.activeForm());
    QTest::qWait(4000);  // the picture batches, on real timers
    for (int slot = 1; slot <= sheet.slotCount; ++slot) {
        paint(sheet);
        app.keyDown(tk::kKeyDown);
    }
    app.dispatch([&] {
        for (tk::Form* f : app.forms()) app.close(*f);
    });
    qttest::settle();

    app.dispatch([&] { app.form("chonde").Show(); });
    app.click(app.form("chonde").ctl("Command2"));
    app.keyPress(tk::kKeyReturn);  // study from position 1
    auto& study = dynamic_cast<study::StudyScreen&>(app.form("frhoc"));
    for (int step = 0; step < 16; ++step) {
        app.click(study.nuttien);
        paint(study);
        app.type("1");
        app.click(study.tinhdiem);
        paint(study);
        app.mouseMove(study, step % 2 ? &study.nutlui : &study.nuttien);
        paint(study);
        app.mouseMove(study, nullptr, 0, 10, 10);
    }
    app.click(study.thilai);
    qttest::settle();
    EXPECT_TRUE(app.form("chonde").Visible());
    const std::string photo = folder->path() + "/image/hinhmau.jpg";
    EXPECT_EQ(failures, std::vector<std::string>{"Picture too large: " + photo}) << "the login's photo, by design";
}

TEST_F(PaintedRoad, The405ExamDrawsBrokenPicturesAsEmptyAreas) {
    start(kContent405, edition405::registerScreens, edition405::kStartScreen);
    tk::Program& app = t->program;
    app.click(app.form("flash").ctl("Command1"));
    app.click(app.form("chonde").ctl("CMlambai"));
    app.type("K1");
    app.keyPress(tk::kKeyReturn);
    app.type("1234");
    app.keyPress(tk::kKeyReturn);
    app.click(app.form("kiemtra").ctl("Command2"));
    auto& sheet = dynamic_cast<exam::DigitSheet&>(app.form("thi"));
    QTest::qWait(4000);  // the picture batches, on real timers
    for (int slot = 1; slot <= sheet.slotCount; ++slot) {
        app.click(sheet.cau[slot]);
        paint(sheet);
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
}

}  // namespace
