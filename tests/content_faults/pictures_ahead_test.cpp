// Pictures of an open exam sheet and of the study screen's next pages, decoded ahead in real
// windows: a paint copies them as they are, and a page turn takes what was read ahead only while
// the file is as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <optional>

#include "apps/VelomarOrvanne/edition450.h"
#include "broken_files.h"
#include "content_folder.h"
#include "damage.h"
#include "exam/exam_screen.h"
#include "qt_program.h"
#include "study/study_screen.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/errors.h"
#include "toolkit/qt/twips.h"
#include "toolkit/thread_worker.h"

namespace {

using namespace contentfaults;

// The 450 program's menu on view at 1024 pixels wide.
void start(qttest::QtProgram& t) {
    t.machine.width = 1024;
    edition450::registerScreens(t.program);
    t.program.dispatch([&] { t.program.form(edition450::kStartScreen).Show(); });
    qttest::settle();
}

// From the menu to an exam sheet whose pictures come in batches.
exam::ExamScreen& openExamSheet(tk::Program& app) {
    app.click(app.form("chonde").ctl("CMlambai"));
    app.click(app.form("nhapbaodanh").ctl("KIEMTRATT"));
    app.type("1234");
    app.keyPress(tk::kKeyReturn);
    return dynamic_cast<exam::ExamScreen&>(*app.activeForm());
}

struct PicturesAhead : ::testing::Test {
    ContentFolder folder;
    qttest::QtProgram t{folder.path()};
    tk::Program& app = t.program;

    PicturesAhead() { start(t); }
    static const QImage* preparedFor(const tk::Control& c) {
        return c.picture().image.prepared(tk::drawnAs(c, 1, QImage::Format_RGB32).pixels);
    }
    // The exam sheet, open from the menu with every question's picture in.
    exam::ExamScreen& sheetWithItsPictures() {
        exam::ExamScreen& sheet = openExamSheet(app);
        qttest::settle();
        while (sheet.Timer3.Enabled) {
            app.fireTimer(sheet.Timer3);
            qttest::settle();
        }
        return sheet;
    }
};

TEST_F(PicturesAhead, EveryQuestionPictureOfAnOpenSheetIsPaintedAsACopyOfItsPreparedPixels) {
    exam::ExamScreen& sheet = sheetWithItsPictures();
    for (int slot = 1; slot <= sheet.slotCount; ++slot) {
        SCOPED_TRACE(slot);
        const tk::Control& picture = sheet.anh[slot];
        ASSERT_TRUE(picture.picture());
        const QImage* ready = preparedFor(picture);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->size(), tk::toPixels(sheet.screenRect(picture)).size());
    }
    app.keyDown(tk::kKeyDown);
    qttest::settle();
    const tk::Control& shown = sheet.anh[2];
    ASSERT_TRUE(shown.Visible);
    const QImage painted = t.grab(sheet);
    const QImage& ready = *preparedFor(shown);
    const QPoint origin = tk::toPixels(sheet.screenRect(shown)).topLeft();
    for (int y = 4; y < ready.height() - 4; y += 37)
        for (int x = 4; x < ready.width() - 4; x += 41)
            ASSERT_EQ(qttest::rgbAt(painted, origin.x() + x, origin.y() + y), ready.pixel(x, y) & 0xFFFFFFu)
                << x << "," << y;
}

struct PicturesAheadAtRatio : qttest::AtPixelRatio, PicturesAhead {};

INSTANTIATE_TEST_SUITE_P(Ratios, PicturesAheadAtRatio, qttest::kPixelRatios, qttest::ratioName);

// The stretched question pictures, the first in a place of its own: moves between them with the
// arrow keys repaint the sheet in parts and leave what a whole paint draws, on a desktop of any
// scale.
TEST_P(PicturesAheadAtRatio, MovesBetweenQuestionsLeaveNoStalePixels) {
    exam::ExamScreen& sheet = sheetWithItsPictures();
    QWidget& w = t.window(sheet);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
        QTest::keyClick(&w, key);
        qttest::settle();
        SCOPED_TRACE(sheet.ActiveControl()->name);
        EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(w));
    }
}

// The file of the next page is changed after it was read ahead; the page shows the file as it is.
TEST_F(PicturesAhead, AStudyPageTurnTakesItsPictureReadAheadOnlyWhileTheFileIsUnchanged) {
    app.click(app.form("chonde").ctl("Command2"));
    app.keyPress(tk::kKeyReturn);  // study from position 1
    auto& study = dynamic_cast<study::StudyScreen&>(app.form("frhoc"));
    qttest::settle();
    struct Turn {
        const char* what;
        std::function<void()> change;  // to the next page's file
        QSize shown;                   // not valid: an empty area
    };
    const Turn kTurns[] = {
        {"to 2, removed", [&] { folder.remove("image/2.jpg"); }, QSize()},
        {"to 3, replaced by another picture", [&] { folder.write("image/3.jpg", broken::jpeg(100, 80)); }, QSize(100, 80)},
        {"to 4, replaced by text", [&] { folder.write("image/4.jpg", broken::kText); }, QSize()},
    };
    for (const Turn& turn : kTurns) {
        SCOPED_TRACE(turn.what);
        turn.change();
        app.click(study.nuttien);
        qttest::settle();
        EXPECT_EQ(study.cauhoi.picture().image.size(), turn.shown);
    }
    app.click(study.nuttien);
    qttest::settle();
    ASSERT_EQ(study.cautheosach.Caption, "5");
    const tk::PictureImage fifth = study.cauhoi.picture().image;
    EXPECT_NE(preparedFor(study.cauhoi), nullptr);
    app.click(study.nutlui);
    app.click(study.nuttien);
    EXPECT_TRUE(study.cauhoi.picture().image == fifth) << "the unchanged file is not read again";
}

// How the picture file shows now to a loader that never read it ahead; none when it fails.
std::optional<QImage> asItIsNow(const std::string& path) {
    try {
        tk::QtPictureLoader fresh;
        return *fresh.load(path).image;
    } catch (const tk::Error&) {
        return std::nullopt;
    }
}

// Every kind of damage, and none, taken in turn.
void damageInTurn(const ContentFolder& folder, const std::string& relative, std::size_t turn) {
    const std::span<const Damage> damage = pictureDamage();
    if (turn % (damage.size() + 1) < damage.size()) damage[turn % (damage.size() + 1)].apply(folder, relative);
}

// The files are broken or removed while the workers read them ahead, four at a time; every load
// gives the file as it is now.
TEST(PicturesAheadBroken, FilesBrokenWhileTheWorkersReadThemLoadAsTheyAreNow) {
    ContentFolder folder;
    tk::ThreadWorker worker;
    tk::QtPictureLoader loader;
    const tk::DrawnAs drawn{QSize(400, 300)};
    for (int round = 0; round < 24; ++round) {
        std::vector<std::string> files;
        for (int i = 1; i <= 4; ++i) files.push_back("image/" + std::to_string(round * 4 + i) + ".jpg");
        for (const std::string& file : files) loader.loadAhead(folder.path() + "/" + file, drawn, worker);
        for (std::size_t i = 0; i < files.size(); ++i) damageInTurn(folder, files[i], round + i);
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const std::string path = folder.path() + "/" + file;
            const std::optional<QImage> now = asItIsNow(path);
            if (!now) {
                EXPECT_THROW(loader.load(path), tk::Error);
                continue;
            }
            const tk::Picture loaded = loader.load(path);
            EXPECT_EQ(*loaded.image, *now);
            EXPECT_NE(loaded.image.prepared(drawn.pixels), nullptr);
        }
    }
}

// The exam sheet's pictures come in batches that the workers prepare; every screen closes, or
// the program ends, with batches under way.
TEST(PicturesAheadEnding, AnExamSheetLeftWithItsPicturesStillQueued) {
    ContentFolder folder;
    for (const bool endProgram : {false, true}) {
        for (int batches = 0; batches < 4; ++batches) {
            SCOPED_TRACE(std::string(endProgram ? "program ended" : "screens closed") + " after batch " +
                         std::to_string(batches));
            {
                qttest::QtProgram t{folder.path()};
                start(t);
                tk::Program& app = t.program;
                exam::ExamScreen& sheet = openExamSheet(app);
                for (int batch = 0; batch < batches && sheet.Timer3.Enabled; ++batch) {
                    app.fireTimer(sheet.Timer3);
                    if (batch % 2) qttest::settle();
                }
                app.dispatch([&] {
                    if (endProgram) app.end();
                    for (tk::Form* f : app.forms()) app.close(*f);
                });
            }
            EXPECT_EQ(tk::PictureImage::decodedBytes(), 0u);
        }
    }
}

// The study screen reads the next pages ahead at each turn; the next page's file is broken at
// once, while a worker may be reading it, and the turn shows the file as it is then.
TEST_F(PicturesAhead, StudyPagesBrokenWhileTheyAreReadAheadShowTheirFilesAsTheyAreNow) {
    app.click(app.form("chonde").ctl("Command2"));
    app.keyPress(tk::kKeyReturn);  // study from position 1
    auto& study = dynamic_cast<study::StudyScreen&>(app.form("frhoc"));
    for (int page = 2; page <= 33; ++page) {
        SCOPED_TRACE(page);
        const std::string file = "image/" + std::to_string(page) + ".jpg";
        damageInTurn(folder, file, page);
        app.click(study.nuttien);
        ASSERT_EQ(study.cautheosach.Caption, std::to_string(page));
        const std::optional<QImage> now = asItIsNow(folder.path() + "/" + file);
        EXPECT_EQ(study.cauhoi.picture().image.size(), now ? now->size() : QSize());
        if (page % 4 == 0) qttest::settle();
    }
}

}  // namespace
