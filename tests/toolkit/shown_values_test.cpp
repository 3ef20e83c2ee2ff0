/*
 * Checks which changes reach a tk::Display. RecordingDisplay writes "Form.control" for each
 * control notice and the bare form name for a screen notice. The fixture shows Panel before each
 * test and clears the record. Tables of changes run one by one through heardAfter, so each case
 * sees only what its own change caused. A changed shown value names its control, a value set to
 * what it already holds names nothing, and screens off view or controls that show nothing stay
 * silent.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixture_forms.h"

using namespace fixture;

namespace {

// Writes down what the display hears.
struct RecordingDisplay : tk::Display {
    std::vector<std::string> heard;
    // The dotted name lets expectations tell which screen a control sits on; a screen's own
    // notice, below, is its bare name.
    void controlChanged(tk::Control& c) override { heard.push_back(c.form().name + "." + c.name); }
    void formChanged(tk::Form& f) override { heard.push_back(f.name); }
};

tk::Picture redPicture() {
    auto image = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
    image->fill(Qt::red);
    return tk::Picture{image, "red"};
}

struct ShownValuesTest : ToolkitTest {
    void SetUp() override {
        ToolkitTest::SetUp();
        app.setDisplay(&display);
        // Panel is shown inside dispatch, as a handler would show it; the notices of that first
        // showing are cleared below so no test sees them.
        app.dispatch([&] { app.form<Panel>().Show(); });
        panel = &app.form<Panel>();
        display.heard.clear();
    }
    // Which controls the display heard of, in order; a control may tell of several values at once.
    std::vector<std::string> heardAfter(const std::function<void(Panel&)>& change) {
        display.heard.clear();
        change(*panel);
        std::vector<std::string> heard = display.heard;
        // std::unique drops only neighbouring repeats: a control sending two notices in a row
        // counts once, while {"Panel.first", "Panel.caption", "Panel.first"} would keep all three.
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        return heard;
    }

    RecordingDisplay display;
    Panel* panel = nullptr;
};

using Heard = std::vector<std::string>;

struct Change {
    const char* what;
    std::function<void(Panel&)> change;
};

TEST_F(ShownValuesTest, EveryShownValueThatChangesTellsTheDisplayWhichControlChanged) {
    struct Case {
        const char* what;
        std::function<void(Panel&)> change;
        Heard expected;
    };
    const Heard label{"Panel.caption"};
    // Chained assignment sets first's colour before caption's, which fixes the order of the two
    // names in that case; effects of earlier cases stay on the same Panel, but each record starts
    // empty.
    const Case cases[] = {
        {"caption", [](Panel& p) { p.ctl("caption").Caption = "over"; }, label},
        {"caption joined", [](Panel& p) { p.ctl("caption").Caption = p.ctl("caption").Caption + "!"; }, label},
        {"fore colour", [](Panel& p) { p.ctl("caption").ForeColor = 0x000000FF; }, label},
        {"back colours copied one from another",
         [](Panel& p) { p.ctl("caption").BackColor = p.ctl("first").BackColor = 0x0000FF00; },
         {"Panel.first", "Panel.caption"}},
        {"moved", [](Panel& p) { p.ctl("caption").Left += 15; }, label},
        {"resized", [](Panel& p) { p.ctl("caption").Height -= 15; }, label},
        {"hidden", [](Panel& p) { p.ctl("caption").Visible = false; }, label},
        {"font size", [](Panel& p) { p.ctl("caption").font.size = 20; }, label},
        {"font bold", [](Panel& p) { p.ctl("caption").font.bold = true; }, label},
        {"font name", [](Panel& p) { p.ctl("caption").font.name = "Arial"; }, label},
        {"whole font", [](Panel& p) { p.ctl("caption").font = tk::Font{.size = 12}; }, label},
        {"alignment", [](Panel& p) { p.ctl("caption").Alignment = tk::Align::Center; }, label},
        {"line end", [](Panel& p) { p.ctl("caption").X2 = 100; }, label},
        {"border colour", [](Panel& p) { p.ctl("caption").BorderColor = tk::kWhite; }, label},
        {"picture", [](Panel& p) { p.ctl("caption").setPicture(redPicture()); }, label},
        {"list item added", [](Panel& p) { p.ctl("caption").AddItem("one"); }, label},
        {"movie", [](Panel& p) { p.ctl("caption").setMovie("a.swf"); }, label},
        {"tick", [](Panel& p) { p.ctl("tick").Value = 1; }, {"Panel.tick"}},
        {"marked look", [](Panel& p) { p.ctl("tick").Marked = true; }, {"Panel.tick"}},
        {"disabled", [](Panel& p) { p.ctl("tick").Enabled = false; }, {"Panel.tick"}},
        {"text", [](Panel& p) { p.ctl("box").setText("12"); }, {"Panel.box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(heardAfter(c.change), c.expected);
    }
}

TEST_F(ShownValuesTest, AValueSetAgainTellsNothing) {
    tk::Picture picture = redPicture();
    // The picture and item are set before the table so the later "same picture" case repeats a
    // value already held; heardAfter clears their notices at its start.
    panel->ctl("caption").setPicture(picture);
    panel->ctl("caption").AddItem("one");
    std::string sameName = "VNI-Times";  // the design's name, stored elsewhere
    // Each case writes back what the control already holds, by design or from the lines above; the
    // font-name case passes a pointer into other storage, so passing it requires names to be
    // compared by their letters.
    const Change unchanged[] = {
        {"caption", [](Panel& p) { p.ctl("caption").Caption = "under everything"; }},
        {"position", [](Panel& p) { p.ctl("caption").Left = 0; }},
        {"visible", [](Panel& p) { p.ctl("caption").Visible = true; }},
        {"font name with the same letters", [&](Panel& p) { p.ctl("caption").font.name = sameName.c_str(); }},
        {"whole font", [](Panel& p) { p.ctl("caption").font = tk::Font{}; }},
        {"the same picture", [&](Panel& p) { p.ctl("caption").setPicture(picture); }},
        {"text", [](Panel& p) { p.ctl("box").setText(""); }},
        {"a colour copied from a control of that colour",
         [](Panel& p) { p.ctl("caption").BackColor = p.ctl("first").BackColor; }},
        {"moved and moved back", [](Panel& p) { p.ctl("caption").Left = p.ctl("caption").Left + 0; }},
    };
    for (const Change& c : unchanged) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(heardAfter(c.change), Heard{});
    }
}

TEST_F(ShownValuesTest, ScreensNotOnViewAndControlsThatShowNothingTellNothing) {
    Other& other = app.form<Other>();
    const Change unseen[] = {
        {"a screen never shown", [&](Panel&) { other.ctl("only").Caption = "x"; }},
        {"a screen never shown: its own colour", [&](Panel&) { other.BackColor = tk::kWhite; }},
        {"a timer switched off", [](Panel& p) { p.ctl("ticker").setEnabled(false); }},
        {"a screen hidden",
         [](Panel& p) {
             // The Hide is part of the change, so even hiding the screen must send no notice; the
             // caption, tick and width set afterwards fall on a screen off view.
             p.Hide();
             p.ctl("caption").Caption = "while hidden";
             p.ctl("tick").Value = 1;
             p.Width = 9000;
         }},
    };
    for (const Change& c : unseen) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(heardAfter(c.change), Heard{});
    }
}

// The timer of a hidden screen runs its handler; nothing of what it changes reaches the display.
TEST_F(ShownValuesTest, AHiddenScreensTimerCostsItsHandlerAlone) {
    tk::Control& caption = panel->ctl("caption");
    panel->ctl("ticker").TimerTick = [&] { caption.Caption = caption.Caption + "."; };
    app.dispatch([&] { panel->Hide(); });
    display.heard.clear();
    // At Panel's 100 ms interval a thousand milliseconds give ten ticks, one dot each, so the
    // caption gains ten dots while the display hears nothing.
    t.advance(1000);
    EXPECT_EQ(caption.Caption, "under everything..........");
    EXPECT_EQ(display.heard, Heard{});
}

TEST_F(ShownValuesTest, TheFocusMarksTheControlThatLosesItAndTheOneThatGetsIt) {
    // Focus starts on first, so moving it names first then second; showing Other moves the focused
    // look to Other.only, and activating Panel moves it back to second.
    EXPECT_EQ(heardAfter([](Panel& p) { p.ctl("second").SetFocus(); }), (Heard{"Panel.first", "Panel.second"}));
    Other& other = app.form<Other>();
    EXPECT_EQ(heardAfter([&](Panel&) { other.Show(); }), (Heard{"Panel.second", "Other.only"}))
        << "the focused look leaves the screen that is no longer active";
    EXPECT_EQ(heardAfter([&](Panel& p) { app.activate(p); }), (Heard{"Other.only", "Panel.second"}));
}

TEST_F(ShownValuesTest, TheScreensOwnValuesTellTheDisplayOfTheScreen) {
    const Change changes[] = {
        {"caption", [](Panel& p) { p.Caption = "new title"; }},
        {"width", [](Panel& p) { p.Width = p.Width + 150; }},
        {"back colour", [](Panel& p) { p.BackColor = tk::kWhite; }},
        {"picture", [](Panel& p) { p.setPicture(redPicture()); }},
        {"disabled", [](Panel& p) { p.Enabled = false; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Each of the screen's own values yields the single bare screen name, never a control's.
        EXPECT_EQ(heardAfter(c.change), Heard{"Panel"});
    }
}

}  // namespace
