/*
 * Declares the about screen: its design-built controls, the handlers the constructor wires to
 * them, and the Page values that set one edition's screen apart from another's. Members are
 * initialised in declaration order: the control references come first, then back_, then the
 * FramedButtons that use those references.
 */
#pragma once
#include "shell/menu_road.h"
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace shell {

// The about screen: who made the program and how to reach the maker.
class Form1 : public tk::Form {
public:
    // Registered name passed to the Form base and used by others to find this screen.
    static constexpr const char* kName = "Form1";
    // What the editions' about screens do not share.
    struct Page {
        const char* title;
        const char* finished;  // the completion line
        bool quickStudyShown;  // the "Học nhanh" button
        // Run by Escape and by the back arrow, before the screen closes.
        MenuRoad back;
    };
    static const Page k450;

    // Without a page argument the 450-question edition's texts and menu road are used.
    explicit Form1(tk::Program& app, const Page& page = k450);

    // Each reference is looked up by name among the controls built by the base constructor. A name
    // missing from aboutControls would break this lookup.
    tk::Control& Label3 = ctl("Label3");
    tk::Control& Label2 = ctl("Label2");
    tk::Control& Label5 = ctl("Label5");
    tk::Control& Label6 = ctl("Label6");
    tk::Control& Label4 = ctl("Label4");
    tk::Control& Label7 = ctl("Label7");
    tk::Control& imgve = ctl("imgve");
    tk::Control& imgve2 = ctl("imgve2");
    tk::Control& hocmeo = ctl("hocmeo");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");
    tk::Control& Line5 = ctl("Line5");
    tk::Control& Line6 = ctl("Line6");
    tk::Control& Line7 = ctl("Line7");
    tk::Control& Line8 = ctl("Line8");
    tk::Control& video = ctl("video");

    void Form_KeyPress(int& key) override;
    void imgve_Click();
    void imgve2_Click();
    void hocmeo_Click();
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void playClick();

    // Copied from the page so that the page is not needed after construction.
    MenuRoad back_;

    // Declared after imgve and the lines, so the references it takes are already bound.
    tk::FramedButton backFrame{imgve, Line1, Line2, Line3, Line4};
    tk::FramedButton quit{imgve2, Line5, Line6, Line7, Line8};
    // Hover state shared by both framed groups and cleared on form mouse moves.
    tk::Hover mausang;
};

}  // namespace shell
