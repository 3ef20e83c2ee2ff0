/*
 * Tests the candidate login dialog and the details screen it opens. LoginRoad extends Program405
 * with typeInto, which focuses a box and types into it, and pass, which runs a passing login with
 * course "K1" and returns the details screen. The Login tests check which box is checked first and
 * what is shown, when leaving a box runs the check, that Esc ends the program, and that hiding the
 * dialog does not run the check again. The Details tests follow start-up to the exam screen and
 * check the details buttons, the notice, reuse of one details screen by a second login, and hover
 * colours.
 */
#include <gtest/gtest.h>

#include <string>

#include "edition405_program.h"

namespace {

using edition405::kiemtra;
using edition405::nhapbaodanh;
using test405::Program405;

// The program up to the login, typing as a candidate does.
struct LoginRoad : Program405 {
    // Focus is set through app.dispatch first, so the text goes to that box and not to whichever
    // control held the focus.
    void typeInto(tk::Control& box, const std::string& text) {
        app.dispatch([&] { box.SetFocus(); });
        app.type(text);
    }
    // A passing login: the details screen it opens.
    kiemtra& pass(const char* number, bool classC = false) {
        // login(classC) opens the dialog by the class B or class C-D menu button, as the
        // class-button test checks.
        nhapbaodanh& dialog = login(classC);
        typeInto(dialog.text2, "K1");
        typeInto(dialog.sobaodanh, number);
        // Enter submits the dialog; the returned details screen exists only if the check passed.
        app.keyPress(tk::kKeyReturn);
        return *details();
    }
};

// The fixture is a LoginRoad, so its helpers are called unqualified.
struct Login : ::testing::Test, LoginRoad {};

TEST_F(Login, TheCheckTakesTheCourseFirstThenTheNumber) {
    struct Case {
        const char* course;
        const char* number;
        bool courseFocused, courseAsked, numberAsked, detailsShown;
    };
    // Each row gives course and number text, then whether focus ends in the course box, which hint
    // shows, and whether the details open; an empty course is reported before the number is even
    // looked at.
    const Case cases[] = {
        {"", "", true, true, false, false},
        {"", "12", true, true, false, false},
        {"K1", "", false, false, true, false},
        {" ", "7", false, false, false, true},  // a single blank is a course
        {"K1", " ", false, false, false, true},
    };
    for (const Case& c : cases) {
        Program405 p;
        nhapbaodanh& dialog = p.login();
        // Both boxes are set directly inside dispatch, so no focus change runs a check before
        // Enter.
        p.app.dispatch([&] {
            dialog.text2.setText(c.course);
            dialog.sobaodanh.setText(c.number);
        });
        p.app.keyPress(tk::kKeyReturn);
        std::string what = std::string("'") + c.course + "' '" + c.number + "'";
        EXPECT_EQ(dialog.nhankhoa.Visible, c.courseAsked) << what;
        EXPECT_EQ(dialog.nhansobd.Visible, c.numberAsked) << what;
        EXPECT_EQ(p.visible("kiemtra"), c.detailsShown) << what;
        EXPECT_EQ(dialog.Visible(), !c.detailsShown) << what;
        // Focus is checked only when the dialog stays on view.
        if (!c.detailsShown) {
            EXPECT_EQ(dialog.ActiveControl(), c.courseFocused ? &dialog.text2 : &dialog.sobaodanh) << what;
        }
    }
}

TEST_F(Login, LeavingTheNumberBoxChecksLeavingTheCourseBoxDoesNot) {
    nhapbaodanh& dialog = login();
    app.keyDown(tk::kKeyTab);  // course box to number box: no check
    EXPECT_EQ(dialog.ActiveControl(), &dialog.sobaodanh);
    EXPECT_FALSE(dialog.nhankhoa.Visible);

    app.keyDown(tk::kKeyTab);  // leaving the number box with an empty course
    EXPECT_EQ(dialog.ActiveControl(), &dialog.text2);
    EXPECT_TRUE(dialog.nhankhoa.Visible);

    // The focus is back in the course box, so "K1" is typed there.
    app.type("K1");
    app.keyDown(tk::kKeyTab);
    app.keyDown(tk::kKeyTab);  // leaving an empty number box puts the focus back
    EXPECT_EQ(dialog.ActiveControl(), &dialog.sobaodanh);
    EXPECT_TRUE(dialog.nhansobd.Visible);
    EXPECT_FALSE(dialog.nhankhoa.Visible);

    app.type("42");
    // A mouse press on the course box takes the focus off the number box; with both boxes filled
    // the check passes and opens the details.
    app.mouseDown(dialog, &dialog.text2);  // leaving by the mouse with both filled
    ASSERT_TRUE(visible("kiemtra"));
    EXPECT_EQ(details()->sobaodanh1.Caption, "42");
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(Login, EscEndsTheProgramFromEitherScreen) {
    {
        Program405 p;
        p.login();
        p.app.keyPress(tk::kKeyEscape);
        EXPECT_TRUE(p.app.ended());
        EXPECT_EQ(p.app.existing("kiemtra"), nullptr);
    }
    nhapbaodanh& dialog = login();
    typeInto(dialog.text2, "K1");
    typeInto(dialog.sobaodanh, "9");
    app.keyPress(tk::kKeyReturn);
    ASSERT_EQ(app.activeForm(), details());
    // Esc on the details screen also ends the program, before any exam screen is loaded.
    app.keyPress(tk::kKeyEscape);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(app.existing("thi"), nullptr);
}

// Hiding the dialog as the check passes runs no focus handler, so the check cannot run again
// from the number box it leaves behind.
TEST_F(Login, APassingCheckIsNotEnteredAgainWhenTheDialogHides) {
    nhapbaodanh& dialog = login();
    typeInto(dialog.text2, "K1");
    typeInto(dialog.sobaodanh, "31");
    int checks = 0;
    // The original focus-loss handler is kept and wrapped, so each call is counted and still runs
    // the real check.
    auto check = dialog.sobaodanh.LostFocus;
    dialog.sobaodanh.LostFocus = [&] {
        ++checks;
        check();
    };
    app.keyPress(tk::kKeyReturn);
    ASSERT_NE(details(), nullptr);
    // Enter ran the check directly; hiding the dialog left the focus on the number box without
    // calling its focus-loss handler.
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(dialog.ActiveControl(), &dialog.sobaodanh);
    EXPECT_EQ(app.activeForm(), details());
    // Opening the exam from the details screen must not run the check either.
    app.click(details()->Command2);
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(visible("thi"));
    EXPECT_FALSE(details()->Visible());
    EXPECT_FALSE(dialog.Visible());
}

struct Details : ::testing::Test, LoginRoad {};

// Start-up to the exam screen as a candidate goes: the intro runs out, class C-D, course and
// number typed, the details confirmed with Enter.
TEST_F(Details, TheRoadFromStartUpToTheExamScreen) {
    start();
    // 28 * 500 = 14000 ms is the tick on which the intro gives way to the menu.
    t.advance(28 * 500);
    ASSERT_NE(menu(), nullptr);
    // The class C-D button puts the focus in the course box, so typing needs no click.
    app.click(menu()->thic);
    // Tab then moves to the number box without a check, as the Tab test shows.
    app.type("B2-07");
    app.keyDown(tk::kKeyTab);
    app.type("0815");
    app.keyPress(tk::kKeyReturn);
    ASSERT_NE(details(), nullptr);
    EXPECT_EQ(details()->sobaodanh1.Caption, "0815");
    EXPECT_EQ(details()->hangxe.Caption, "C");
    // Enter on the details screen, where Đúng holds the focus, opens the exam with this login's
    // number and class.
    app.keyPress(tk::kKeyReturn);
    ASSERT_NE(standIn("thi"), nullptr);
    EXPECT_TRUE(standIn("thi")->Visible());
    EXPECT_EQ(standIn("thi")->sobd, "0815");
    EXPECT_EQ(standIn("thi")->hangxethi, "C");
    // Only the backdrop stays visible; the dialog, the details and the menu are all hidden.
    EXPECT_TRUE(visible("nhapbaodanh1"));
    EXPECT_FALSE(visible("nhapbaodanh"));
    EXPECT_FALSE(visible("kiemtra"));
    EXPECT_FALSE(visible("chonde"));
}

TEST_F(Details, ShowTheNumberAndClassOfThisLoginWithDuongFocused) {
    // pass with classC true, so the class label reads "C".
    kiemtra& screen = pass("1234", true);
    EXPECT_EQ(screen.sobaodanh1.Caption, "1234");
    EXPECT_EQ(screen.hangxe.Caption, "C");
    EXPECT_EQ(screen.ActiveControl(), &screen.Command2);
    EXPECT_TRUE(screen.nhan2.Visible);
}

TEST_F(Details, EnterAndDuongOpenTheExamWhicheverControlHasTheFocus) {
    struct Case {
        const char* what;
        void (*act)(LoginRoad&, kiemtra&);
    };
    const Case cases[] = {
        {"Đúng", [](LoginRoad& p, kiemtra& k) { p.app.click(k.Command2); }},
        {"Enter on Đúng", [](LoginRoad& p, kiemtra&) { p.app.keyPress(tk::kKeyReturn); }},
        {"Enter on Không đúng",
         [](LoginRoad& p, kiemtra& k) {
             p.app.dispatch([&] { k.Command1.SetFocus(); });
             p.app.keyPress(tk::kKeyReturn);
         }},
    };
    for (const Case& c : cases) {
        // A fresh LoginRoad per case, since each case leaves the exam screen open.
        LoginRoad d;
        kiemtra& screen = d.pass("77");
        c.act(d, screen);
        ASSERT_TRUE(d.visible("thi")) << c.what;
        EXPECT_EQ(d.standIn("thi")->sobd, "77") << c.what;
        EXPECT_EQ(d.standIn("thi")->hangxethi, "B") << c.what;
        EXPECT_FALSE(screen.Visible()) << c.what;
        EXPECT_EQ(d.app.existing("kiemtra"), &screen) << c.what << ": only hidden";
        // No message box appeared, so the Enter did not reach Không đúng.
        EXPECT_TRUE(d.t.messages.shown.empty()) << c.what << ": Enter clicks no button behind the exam";
    }
}

TEST_F(Details, KhongDungOnlyShowsTheNoticeWhateverItsAnswer) {
    // Three queued message-box answers; whichever comes back, the screen stays as it was and no
    // exam loads.
    for (int answer : {2, 10, 11}) {
        LoginRoad d;
        kiemtra& screen = d.pass("5");
        d.t.messages.answers.push_back(answer);
        d.app.click(screen.Command1);
        ASSERT_EQ(d.t.messages.shown.size(), 1u);
        EXPECT_EQ(d.t.messages.shown[0].text, " Neu khong dung phai bao cho giam khao sua ten va SO BAO DANH  ! ");
        EXPECT_EQ(d.t.messages.shown[0].title, " BAN PHAI KIEM TRA DANH SACH VAO NGAY THI   ");
        EXPECT_EQ(d.t.messages.shown[0].style, 6);
        EXPECT_TRUE(screen.Visible());
        EXPECT_EQ(screen.sobaodanh1.Caption, "5");
        EXPECT_EQ(d.app.existing("thi"), nullptr);
    }
}

TEST_F(Details, ASecondLoginShowsTheSameScreenWithItsOwnNumberAndClass) {
    kiemtra& first = pass("11");
    app.click(first.Command2);
    // The exam's way back to the menu closes the exam, the login and its backdrop.
    app.dispatch([&] {
        for (const char* name : {"thi", "nhapbaodanh", "nhapbaodanh1"}) app.close(name);
        app.form("chonde").Show();
    });
    app.click(menu()->thic);
    nhapbaodanh& dialog = *app.existing<nhapbaodanh>();
    // The dialog was closed above, so this one starts with an empty course box.
    EXPECT_TRUE(dialog.text2.Text().empty()) << "a new login dialog";
    typeInto(dialog.text2, "K2");
    typeInto(dialog.sobaodanh, "22");
    app.keyPress(tk::kKeyReturn);
    // The details screen was only hidden by the first login, so the same object comes back with
    // the second login's number and class.
    EXPECT_EQ(details(), &first);
    EXPECT_TRUE(first.Visible());
    EXPECT_EQ(first.sobaodanh1.Caption, "22");
    EXPECT_EQ(first.hangxe.Caption, "C");
}

TEST_F(Details, HoverRestoresBothButtonsOverThePanelAndOnlyDuongOverTheBackground) {
    kiemtra& screen = pass("3");
    app.mouseMove(screen, &screen.Command2);
    // Moving from Đúng onto Không đúng leaves both buttons lit.
    app.mouseMove(screen, &screen.Command1);
    EXPECT_EQ(screen.Command2.BackColor, 0x00C0FFFFu);
    EXPECT_EQ(screen.Command1.BackColor, 0x00C0FFFFu);
    EXPECT_TRUE(screen.nhan2.Visible);

    // The background restores only Đúng and hides nhan2; Không đúng stays lit.
    app.mouseMove(screen, nullptr);
    EXPECT_EQ(screen.Command2.BackColor, tk::kSysButtonFace);
    EXPECT_EQ(screen.Command1.BackColor, 0x00C0FFFFu);
    EXPECT_FALSE(screen.nhan2.Visible);

    app.mouseMove(screen, &screen.Command2);
    // Over Picture1 both buttons go back to the system button colour.
    app.mouseMove(screen, &screen.Picture1);
    EXPECT_EQ(screen.Command2.BackColor, tk::kSysButtonFace);
    EXPECT_EQ(screen.Command1.BackColor, tk::kSysButtonFace);
    EXPECT_FALSE(screen.nhan2.Visible);
}

}  // namespace
