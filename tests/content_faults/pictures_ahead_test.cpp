// Pictures of an open exam sheet and of the study screen's next pages, decoded ahead in real
// windows: a paint copies them as they are, and a page turn takes what was read ahead only while
// the file is as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "apps/VelomarOrvanne/edition450.h"
#include "broken_files.h"
#include "content_folder.h"
#include "exam/exam_screen.h"
#include "qt_program.h"
#include "study/study_screen.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/twips.h"

namespace {

using namespace contentfaults;

struct PicturesAhead : ::testing::Test {
    ContentFolder folder;
    qttest::QtProgram t{folder.path()};
    tk::Program& app = t.program;

    PicturesAhead() {
        t.machine.width = 1024;
        edition450::registerScreens(app);
        app.dispatch([&] { app.form(edition450::kStartScreen).Show(); });
        qttest::settle();
    }
    static const QImage* preparedFor(const tk::Control& c) {
        return c.picture().image.prepared(tk::drawnAs(c, 1, QImage::Format_RGB32).pixels);
    }
    // The exam sheet, open from the menu with every question's picture in.
    exam::ExamScreen& sheetWithItsPictures() {
        app.click(app.form("chonde").ctl("CMlambai"));
        app.click(app.form("nhapbaodanh").ctl("KIEMTRATT"));
        app.type("1234");
        app.keyPress(tk::kKeyReturn);
        auto& sheet = dynamic_cast<exam::ExamScreen&>(*app.activeForm());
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

}  // namespace
