#pragma once
#include "exam/screen_roads.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace exam {

// The result dialog of an official exam: the counts and the verdict that scoring left on the
// exam screen in use, and the ways on: review, a new attempt from the menu, the end.
// `ketquathi` serves the class B and C-D exam, `ketquathiA1` the class A1 exam.
class ketquathi : public tk::Form {
public:
    static constexpr const char* kName = "ketquathi";
    static constexpr const char* kA1Name = "ketquathiA1";

    struct Variant {
        const char* name;
        ScreenPair exam;
        int slotCount;
        const char* caption;
        const char* heading;
        int height;
        int reviewTop;
        tk::Color reviewBack;
        tk::Color headingColour, resultColour, countColour;
        const RoadBack* road;
    };
    static const Variant kB, kA1;

    ketquathi(tk::Program& app, const Variant& variant);

    // Takes the figures of the exam screen in use: at creation, and again when a later
    // scoring finds the dialog still open.
    void showFigures();

    void Form_Load() override;
    void Form_KeyPress(int& key) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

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
