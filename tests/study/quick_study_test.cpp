/*
 * Exercises the dayluat screen that quickStudy() opens: its opening labels, digit entry, the check
 * by Enter, page turns and the ways back to the menu. The QuickStudy fixture is itself a
 * StudyProgram, so each test drives app, t and the screen through one object. Positions are
 * reached through at(), which lets the screen's own PageDown turn load the question. Expected
 * digits come from the 405-row key through the quick order, so only the opening question's key
 * values are written out.
 */
#include <gtest/gtest.h>

#include "bank/answer_key_405.h"
#include "bank/study_orders.h"
#include "study_program.h"

namespace {

using studytest::StudyProgram;
using study::dayluat;

struct QuickStudy : ::testing::Test, StudyProgram {
    // The first position whose question has `options` options in the 405-row key.
    static int positionWithOptions(int options) {
        // Walks positions 1 to kQuickOrderSize in order, so the lowest matching position wins; 0
        // means no position in the order has that many options.
        for (int p = 1; p <= bank::kQuickOrderSize; ++p)
            if (bank::bangdapan405(*bank::thutuhocnhanh(p))->options == options) return p;
        return 0;
    }
    dayluat& at(int position) {
        dayluat& s = quickStudy();
        // Writing one less and then paging down lands on the target through the screen's normal
        // turn, so question and picture load as they would for a learner; at(3) writes "2", and
        // PageDown shows position 3.
        s.cautheosach.Caption = tk::CStr(position - 1);
        app.keyDown(tk::kKeyPageDown);
        return s;
    }
    std::string correctDigitAt(int position) {
        // The key's option digit as text, ready to be passed to app.type.
        return tk::CStr(bank::bangdapan405(*bank::thutuhocnhanh(position))->option);
    }
};

TEST_F(QuickStudy, OpensOnQuestion15WithTheHintLabelsAsDesigned) {
    questionPictures({15});
    dayluat& s = quickStudy();
    EXPECT_EQ(s.cautheosach.Caption, "1");
    EXPECT_EQ(s.nhancauso.Caption, "15");
    EXPECT_EQ(shownPicture(s), file("image/15.jpg"));
    EXPECT_EQ(s.dapanhoc.Caption, "1");
    EXPECT_EQ(s.sodapa.Caption, "3") << "the 405-row key";
    EXPECT_EQ(s.Label8->Caption, "Mẹo : ");
    EXPECT_EQ(s.meoluat->Caption, "Mẹo ");
    EXPECT_TRUE(s.Label8->Visible && s.meoluat->Visible);
    ASSERT_NE(app.existing<study::ontap>(), nullptr);
    EXPECT_FALSE(app.existing<study::ontap>()->Visible());
    EXPECT_EQ(s.dongho, nullptr);
    EXPECT_EQ(s.traloib.count(), 0);
}

TEST_F(QuickStudy, ADigitReplacesTheAnswerAndOneBeyondTheOptionsIsRefused) {
    dayluat& s = at(positionWithOptions(2));
    // With two options, 3 is one beyond the count: the answer stays empty, yet the box still takes
    // kDigitTyped and the error sound plays.
    app.type("3");
    EXPECT_EQ(s.traloi.Caption, "");
    EXPECT_EQ(s.traloi.BackColor, study::kDigitTyped);
    ASSERT_FALSE(t.audio.played.empty());
    EXPECT_EQ(t.audio.played.back(), file("audio/sai.wav"));
    // Digits replace each other rather than append, so "21" leaves "1".
    app.type("21");
    EXPECT_EQ(s.traloi.Caption, "1");
    EXPECT_EQ(s.ActiveControl(), &s.tinhdiem);
}

TEST_F(QuickStudy, ACheckJudgesTheDigitAndShowsTheHintOfThePosition) {
    questionPictures({12});
    dayluat& s = at(3);
    app.type(correctDigitAt(3) + "\r");
    EXPECT_TRUE(s.nhandung.Visible);
    EXPECT_EQ(s.traloi.BackColor, study::kAnswerRight);
    EXPECT_EQ(shownPicture(s), file("image/image2/12.jpg"));
    EXPECT_EQ(s.meoluat->Caption, " Câu hỏi có từ : Ưu tiên-làn đường-dừng đổ-Đường bộ đáp án = ý 2 ");
    EXPECT_TRUE(s.Label8->Visible && s.meoluat->Visible);
    EXPECT_EQ(s.tongdiem.Caption, "1");

    dayluat& later = at(26);
    // Picks a digit that differs from the key whatever it is: "2" when the key is "1", otherwise
    // "1".
    std::string wrong = correctDigitAt(26) == "1" ? "2" : "1";
    app.type(wrong + "\r");
    EXPECT_TRUE(later.nhansai.Visible);
    EXPECT_TRUE(later.dapanhoc.Visible);
    EXPECT_EQ(later.traloi.BackColor, study::kAnswerWrong);
    // Position 26's hint is empty, yet the label is still shown after the check.
    EXPECT_EQ(later.meoluat->Caption, "");
    EXPECT_TRUE(later.meoluat->Visible);
}

TEST_F(QuickStudy, ACheckWithNothingTypedCountsAndShowsNoHint) {
    dayluat& s = quickStudy();
    app.keyPress(tk::kKeyReturn);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " ban chua tra loi cau hoi - nhan so 1->4 tren ban phim de tra loi ");
    // The empty check still counts a question as done, while causai stays blank rather than
    // showing "0".
    EXPECT_EQ(s.demcaulam.Caption, "1");
    EXPECT_EQ(s.causai.Caption, "");
    EXPECT_EQ(s.meoluat->Caption, "Mẹo ");
}

TEST_F(QuickStudy, APageTurnHidesHintFeedbackAndAnswerAndKeepsTheCounters) {
    questionPictures({15});
    dayluat& s = quickStudy();
    app.type("1\r");
    app.keyDown(tk::kKeyPageUp);
    // PageUp from position 1 wraps to the last position, 135.
    EXPECT_EQ(s.cautheosach.Caption, "135");
    EXPECT_FALSE(s.Label8->Visible || s.meoluat->Visible || s.nhandung.Visible || s.nhansai.Visible);
    EXPECT_EQ(s.traloi.Caption, "");
    EXPECT_EQ(s.traloi.BackColor, tk::kSysWindow);
    EXPECT_EQ(s.demcaulam.Caption, "1");
    EXPECT_FALSE(s.cauhoi.picture()) << "question 77 has no picture here: not question 15's under its number";
}

TEST_F(QuickStudy, WaysBackKeepTheReviewMenu) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        // A fresh program for each route, so the fixture's own screen is left alone.
        StudyProgram p;
        dayluat& s = p.quickStudy();
        if (escape) {
            // Answers are used in order: 2 cancels the first Escape prompt and 1 confirms the
            // second.
            p.t.messages.answers = {2, 1};
            p.app.keyPress(tk::kKeyEscape);
            EXPECT_TRUE(s.Visible()) << "Cancel";
            p.app.keyPress(tk::kKeyEscape);
        } else {
            p.app.click(s.thilai);
        }
        EXPECT_EQ(p.app.existing<dayluat>(), nullptr);
        ASSERT_NE(p.menu(), nullptr);
        EXPECT_TRUE(p.menu()->Visible());
        // Unlike the bank screen's way back, this one leaves the ontap form in place, only hidden.
        ASSERT_NE(p.app.existing<study::ontap>(), nullptr);
        EXPECT_FALSE(p.app.existing<study::ontap>()->Visible());
        p.t.advance(200);
        EXPECT_TRUE(p.menu()->video.Playing()) << "a menu loaded afresh starts its advertisement itself";
    }
}

}  // namespace
