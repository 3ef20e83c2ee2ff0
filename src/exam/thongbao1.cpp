/*
 * Builds the end-of-exam confirmation dialog from a Variant. formOf and controlsOf turn the
 * variant into the form and its three controls, and the constructor binds those controls by name
 * and wires both buttons. Each button closes the dialog and then re-enables the exam screen that
 * screenInUse finds through the variant's screen pair. "Có" then has that screen score itself,
 * while "Không " and a title-bar close show it again.
 */
#include "exam/thongbao1.h"

#include <array>

#include "exam/sheet_core.h"

namespace exam {
namespace {

using tk::Design;
using tk::Kind;

tk::FormDesign formOf(const thongbao1::Variant& v) {
    return {.caption = "Thong bao cua may tinh ", .width = 6000, .height = 2025, .back = v.back, .border = v.border,
            .controlBox = v.closeButton};
}

// The two buttons share top 1080 and size 1575×495; only their left edges come from the variant,
// for example 945 and 3555 for kB.
std::array<Design, 3> controlsOf(const thongbao1::Variant& v) {
    const tk::Font button{.size = 12, .bold = true};
    return {{
        {.name = "Label1", .kind = Kind::Label, .pos = {720, 360, 4575, 375},
         .caption = "Bạn muốn kết thúc thi phải không ?", .font = {.size = 14.25, .bold = true},
         .fore = 0x00800000, .backTransparent = true, .align = tk::Align::Center},
        {.name = "Command1", .kind = Kind::CommandButton, .pos = {v.yesLeft, 1080, 1575, 495}, .caption = "Có",
         .font = button, .tabIndex = 1},
        {.name = "Command2", .kind = Kind::CommandButton, .pos = {v.noLeft, 1080, 1575, 495}, .caption = "Không ",
         .font = button, .tabIndex = 2},
    }};
}

}  // namespace

// kB has a sizable border and no close button, and its "Không " leaves the focus where it was.
const thongbao1::Variant thongbao1::kB{kName, {"thi", "thib", kLoginWidth}, tk::Border::Sizable, 945, 3555, false};

// The references are looked up by name, so the names here must match those given in controlsOf.
thongbao1::thongbao1(tk::Program& app, const Variant& variant)
    : Form(app, variant.name, formOf(variant), controlsOf(variant)),
      Label1(ctl("Label1")),
      Command1(ctl("Command1")),
      Command2(ctl("Command2")),
      variant_(variant) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void thongbao1::Command1_Click() {
    app.close(*this);
    // This is a reference dynamic_cast, so it throws std::bad_cast if the screen in use is not a
    // SheetCore.
    auto& exam = dynamic_cast<SheetCore&>(screenInUse(app, variant_.exam));
    exam.Enabled = true;
    exam.tinhdiem_Click();
}

// A title-bar close takes the "Không " path, so it never scores the exam.
void thongbao1::titleBarClose() { Command2_Click(); }

// The exam screen, active again, gives the focus back to the question it had.
void thongbao1::Command2_Click() {
    app.close(*this);
    tk::Form& exam = screenInUse(app, variant_.exam);
    exam.Enabled = true;
    exam.Show();
    // Only variants with backToFirstQuestion need the exam screen to have a control named "cau1".
    if (variant_.backToFirstQuestion) exam.ctl("cau1").SetFocus();
}

}  // namespace exam
