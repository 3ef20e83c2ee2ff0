#pragma once
#include "exam/screen_roads.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace exam {

// The result dialog of an exam: the counts and the verdict that scoring left on the exam
// screen in use, and the ways on: review, a new attempt, the end. This variant serves the
// class B and C-D exam; every other exam brings its own. The review is the sheet's own.
class ketquathi : public tk::Form {
public:
    static constexpr const char* kName = "ketquathi";

    struct Variant {
        const char* name;
        ScreenPair exam;
        const char* caption;
        const char* heading;
        int height;
        int reviewTop;
        tk::Color reviewBack;
        tk::Color headingColour, resultColour, countColour;
        const RoadBack* road;  // "Làm lại", after the exam screen has closed
        tk::Color back = tk::kSysButtonFace;
        tk::StartPosition start = tk::StartPosition::SystemDefault;
        bool closeButton = false;
        const char* countCaption = "Số câu đúng  ";
        int countCaptionWidth = 1695;
        const char* resultCaption = "Kết quả ";
        tk::Rect countFigure{2520, 600, 2532, 720};
        int retryTop = 1560;
        tk::Color buttonBack = tk::kSysButtonFace;  // "Làm lại" and "Kết thúc"
        tk::Color hover = 0x0080C0FF;               // a button under the mouse
    };
    static const Variant kB;

    ketquathi(tk::Program& app, const Variant& variant);

    // Takes the figures of the exam screen in use: at creation, and again when a later
    // scoring finds the dialog still open.
    void showFigures();

    void Form_Load() override;
    void Form_KeyPress(int& key) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void titleBarClose() override;  // as "Làm lại"

    tk::Control& CAUDUNG2;
    tk::Control& causai;
    tk::Control& daurot2;
    tk::Control& Command1;
    tk::Control& Command2;
    tk::Control& Command3;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    const Variant& variant_;
    tk::Hover hover_;
};

}  // namespace exam
