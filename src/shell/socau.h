/*
 * Declares the start-question dialog. Control references are bound by name as the object is built,
 * and the handlers are the ones socau.cpp wires up in its constructor. The three option handlers
 * share the private startFrom.
 */
#pragma once
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace shell {

// The start-question dialog. Nothing opens it; the number it writes stays in its own box.
class socau : public tk::Form {
public:
    static constexpr const char* kName = "socau";
    explicit socau(tk::Program& app);

    tk::Control& Label1 = ctl("Label1");
    tk::Control& socauhoi = ctl("socauhoi");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& luat = ctl("luat");
    tk::Control& bienbao = ctl("bienbao");
    tk::Control& sahinh = ctl("sahinh");
    tk::Control& imgve = ctl("imgve");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");

    void Form_Activate() override;
    void Form_KeyPress(int& key) override;
    void luat_Click();
    void bienbao_Click();
    void sahinh_Click();
    void Command1_Click();
    void imgve_Click();
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void startFrom(const char* number);

    // Declared after the control references because members are built in declaration order, so
    // imgve and Line1 to Line4 are already bound when the frame takes them.
    tk::FramedButton back{imgve, Line1, Line2, Line3, Line4};
    tk::Hover mausang;
};

}  // namespace shell
