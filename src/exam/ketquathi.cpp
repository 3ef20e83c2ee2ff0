/*
 * Builds the result dialog from a Variant: formOf and controlsOf turn its captions, colours and
 * positions into the form and its ten controls, and the constructor binds the three buttons and
 * their hover colours. Every figure and action looks up the exam screen in use through the
 * variant's screen pair, so the dialog keeps no exam state of its own. Esc and the title-bar close
 * both act as Command3, which closes the exam screen and takes the variant's road back.
 */
#include "exam/ketquathi.h"

#include <array>

#include "exam/sheet_core.h"
#include "toolkit/values.h"

namespace exam {
namespace {

using tk::Design;
using tk::Kind;

// Only the width, border and key preview are fixed here; everything else comes from the variant.
tk::FormDesign formOf(const ketquathi::Variant& v) {
    return {.caption = v.caption, .width = 7830, .height = v.height, .back = v.back, .border = tk::Border::Sizable,
            .start = v.start, .controlBox = v.closeButton, .keyPreview = true};
}

std::array<Design, 10> controlsOf(const ketquathi::Variant& v) {
    const tk::Font figure{.size = 18, .bold = true};
    const tk::Font button{.size = 11.25, .bold = true};
    const tk::Font caption{.size = 12, .bold = true};
    // The three figure labels (right count, wrong count, verdict) share one font, colour and
    // border and differ only in position.
    auto figureLabel = [&](const char* name, tk::Rect pos) {
        return Design{.name = name, .kind = Kind::Label, .pos = pos, .font = figure, .fore = 0x000000C0,
                      .back = tk::kSysButtonHighlight, .align = tk::Align::Center, .border = true};
    };
    // All three buttons sit in one column at left 5400; only top, text, back colour and tab order
    // differ, and the tab order puts the review first.
    auto commandButton = [&](const char* name, int top, const char* text, tk::Color back, int tab) {
        return Design{.name = name, .kind = Kind::CommandButton, .pos = {5400, top, 1935, 495}, .caption = text,
                      .font = button, .back = back, .tabIndex = tab, .style = tk::ButtonStyle::Graphical};
    };
    return {{
        {.name = "Label1", .kind = Kind::Label, .pos = {600, 0, 6732, 492}, .caption = v.heading,
         .font = {.size = 16.5, .bold = true}, .fore = v.headingColour, .backTransparent = true,
         .align = tk::Align::Center},
        {.name = "Label4", .kind = Kind::Label, .pos = {480, 840, v.countCaptionWidth, 495}, .caption = v.countCaption,
         .font = caption, .fore = v.countColour, .backTransparent = true},
        figureLabel("CAUDUNG2", v.countFigure),
        {.name = "Label3", .kind = Kind::Label, .pos = {480, 1680, 2055, 495}, .caption = "Số câu không đạt",
         .font = caption, .fore = v.countColour, .backTransparent = true},
        figureLabel("causai", {2520, 1440, 2532, 732}),
        {.name = "Label2", .kind = Kind::Label, .pos = {600, 2400, 1932, 612}, .caption = v.resultCaption,
         .font = figure, .fore = v.resultColour, .backTransparent = true},
        figureLabel("daurot2", {2520, 2400, 2532, 732}),
        commandButton("Command1", v.reviewTop, "Xem lại bài làm ", v.reviewBack, 0),
        commandButton("Command3", v.retryTop, "Làm lại", v.buttonBack, 1),
        commandButton("Command2", 2520, "Kết thúc", v.buttonBack, 2),
    }};
}

}  // namespace

// This is the class B variant; only its review button gets its own back colour, while "Làm lại"
// and "Kết thúc" keep the Variant default.
const ketquathi::Variant ketquathi::kB{
    .name = kName, .exam = {"thi", "thib", kLoginWidth}, .caption = "ketqua",
    .heading = "Bạn đã hoàn thành bài thi trắc nghiệm", .height = 3705, .reviewTop = 720,
    .reviewBack = tk::kSysTitleText, .headingColour = 0x00004000, .resultColour = 0x00000040,
    .countColour = 0x00C00000, .road = &kRoadBackB};

ketquathi::ketquathi(tk::Program& app, const Variant& variant)
    : Form(app, variant.name, formOf(variant), controlsOf(variant)),
      CAUDUNG2(ctl("CAUDUNG2")),
      causai(ctl("causai")),
      daurot2(ctl("daurot2")),
      Command1(ctl("Command1")),
      Command2(ctl("Command2")),
      Command3(ctl("Command3")),
      variant_(variant) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    hover_.add(Command3, variant.hover, tk::kSysButtonFace);
    hover_.add(Command2, variant.hover, tk::kSysButtonFace);
    hover_.add(Command1, variant.hover, tk::kSysButtonFace);
}

void ketquathi::Form_Load() { showFigures(); }

void ketquathi::showFigures() {
    // The cast assumes the exam screen in use is a SheetCore; on a reference, dynamic_cast throws
    // when it is not.
    auto& exam = dynamic_cast<SheetCore&>(screenInUse(app, variant_.exam));
    CAUDUNG2.Caption = exam.rightCount.Caption;
    daurot2.Caption = exam.verdict.Caption;
    // The wrong count is derived: slots minus right answers, so 30 slots with 27 right show 3.
    causai.Caption = tk::CStr(exam.slotCount - tk::Val(CAUDUNG2.Caption));
}

void ketquathi::Form_KeyPress(int& key) {
    if (key == tk::kKeyEscape) Command3_Click();
}

void ketquathi::Form_MouseMove(int, int, double, double) { hover_.reset(); }

void ketquathi::titleBarClose() { Command3_Click(); }

void ketquathi::Command1_Click() { dynamic_cast<SheetCore&>(screenInUse(app, variant_.exam)).review(*this); }

void ketquathi::Command2_Click() { app.end(); }

void ketquathi::Command3_Click() {
    app.close(screenInUse(app, variant_.exam));
    takeRoadBack(app, *variant_.road);
}

}  // namespace exam
