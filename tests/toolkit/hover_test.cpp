/*
 * Tests the toolkit's Hover helper on a form with two highlighted buttons and one label framed by
 * four lines. add gives a control a highlight colour, a rest colour and an optional hint to show.
 * addFramed does the same for a FramedButton, which also lays its lines on the label's edges and
 * swaps their colours while pressed. Menu resets everything only from its background mouse move,
 * so a highlight stays while the pointer goes straight from one control to another.
 */
#include <gtest/gtest.h>

#include <array>

#include "toolkit/hover.h"
#include "toolkit/test_program.h"

using tk::Design;
using tk::Kind;

namespace {

const Design kDesign[] = {
    {.name = "a", .kind = Kind::CommandButton, .pos = {0, 0, 1000, 500}, .back = 0x00FFFFC0},
    {.name = "b", .kind = Kind::CommandButton, .pos = {0, 600, 1000, 500}, .back = 0x00FFFFC0},
    {.name = "hintA", .kind = Kind::Label, .visible = false},
    {.name = "credit", .kind = Kind::Label, .pos = {2000, 2000, 3000, 400}, .back = 0x8000000D},
    {.name = "L1", .kind = Kind::Line, .fore = 0x00404040, .visible = false},
    {.name = "L2", .kind = Kind::Line, .fore = 0x00404040, .visible = false},
    {.name = "L3", .kind = Kind::Line, .fore = 0x00E0E0E0, .visible = false},
    {.name = "L4", .kind = Kind::Line, .fore = 0x00E0E0E0, .visible = false},
};

struct Menu : tk::Form {
    static constexpr const char* kName = "Menu";
    explicit Menu(tk::Program& p) : Form(p, kName, {}, kDesign) {
        // The first colour is expected while hovered and the second after reset.
        hover.add(ctl("a"), 0x00C0FFFF, 0x00FFFFC0, &ctl("hintA"));
        hover.add(ctl("b"), 0x00C0FFFF, 0x00FFFFC0);
        // After reset the label takes the second colour, not its design back colour.
        hover.addFramed(frame, 0x00404080, 0x00C00000);
        ctl("credit").Click = [this] { ++clicks; };
    }
    void Form_MouseMove(int, int, double, double) override { hover.reset(); }
    // Member initialisers run after the Form base, so ctl already finds the designed lines.
    tk::FramedButton frame{ctl("credit"), ctl("L1"), ctl("L2"), ctl("L3"), ctl("L4")};
    tk::Hover hover;
    int clicks = 0;
};

struct HoverTest : ::testing::Test {
    tk::TestProgram t;
    // Registering, creating and showing in one initialiser gives every test a shown menu; this
    // relies on t being declared first.
    Menu& m = [this]() -> Menu& {
        t.program.registerScreen<Menu>();
        auto& f = t.program.form<Menu>();
        f.Show();
        return f;
    }();
};

}  // namespace

TEST_F(HoverTest, HighlightIsUndoneOnlyByTheBackground) {
    t.program.mouseMove(m, &m.ctl("a"));
    t.program.mouseMove(m, &m.ctl("b"));  // straight onto the neighbour
    EXPECT_EQ(m.ctl("a").BackColor, 0x00C0FFFFu);
    EXPECT_EQ(m.ctl("b").BackColor, 0x00C0FFFFu);
    EXPECT_TRUE(m.ctl("hintA").Visible);
    t.program.mouseMove(m, nullptr);
    EXPECT_EQ(m.ctl("a").BackColor, 0x00FFFFC0u);
    EXPECT_EQ(m.ctl("b").BackColor, 0x00FFFFC0u);
    EXPECT_EQ(m.ctl("credit").BackColor, 0x00C00000u) << "rest colour even if never highlighted";
    EXPECT_FALSE(m.ctl("hintA").Visible);
}

TEST_F(HoverTest, FrameIsLaidOnTheEdgesAndSwapsColoursWhenPressed) {
    t.program.mouseMove(m, &m.ctl("credit"));
    tk::Control& right = m.ctl("L1");
    EXPECT_TRUE(right.Visible);
    EXPECT_EQ(m.ctl("credit").BackColor, 0x00404080u);
    // The right line runs down the label's right edge, x 2000 + 3000 = 5000, from y 2000 to 2000 +
    // 400 = 2400; the top line spans x 2000 to 5000 at y 2000.
    EXPECT_EQ((std::array<int, 4>{right.X1, right.Y1, right.X2, right.Y2}), (std::array{5000, 2000, 5000, 2400}));
    tk::Control& top = m.ctl("L4");
    EXPECT_EQ((std::array<int, 4>{top.X1, top.Y1, top.X2, top.Y2}), (std::array{2000, 2000, 5000, 2000}));
    EXPECT_EQ(right.BorderColor, 0x00404040u) << "design colours until the first press";

    // The press sinks the frame: the right edge turns light and the top turns dark.
    t.program.mouseDown(m, &m.ctl("credit"), 2);
    EXPECT_EQ(right.BorderColor, tk::FramedButton::kLight);
    EXPECT_EQ(top.BorderColor, tk::FramedButton::kDark);
    t.program.mouseUp(m, nullptr, 2);  // released elsewhere: no click
    EXPECT_EQ(right.BorderColor, tk::FramedButton::kDark);
    EXPECT_EQ(m.clicks, 0);
    EXPECT_TRUE(right.Visible) << "the frame stays until the pointer reaches the background";

    // A full press and release on the label counts one click.
    t.program.click(m.ctl("credit"));
    EXPECT_EQ(m.clicks, 1);
    t.program.mouseMove(m, nullptr);
    EXPECT_FALSE(right.Visible);
    EXPECT_EQ(right.BorderColor, tk::FramedButton::kDark) << "colours stay as the last release left them";
}

TEST_F(HoverTest, RightPressSinksTheFrameAndNoClickFollows) {
    t.program.mouseMove(m, &m.ctl("credit"));
    tk::Control& right = m.ctl("L1");
    t.program.mouseDown(m, &m.ctl("credit"), tk::kRightButton);
    EXPECT_EQ(right.BorderColor, tk::FramedButton::kLight) << "sunken";
    t.program.mouseUp(m, &m.ctl("credit"), tk::kRightButton);
    EXPECT_EQ(right.BorderColor, tk::FramedButton::kDark) << "raised again";
    EXPECT_EQ(m.clicks, 0);
}
