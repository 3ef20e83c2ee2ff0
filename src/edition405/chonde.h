#pragma once
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace edition405 {

// The main menu of the 405-question edition. It keeps no screen width and no timer for the
// screens that return to it: it restarts its advertisement whenever it becomes active.
class chonde : public tk::Form {
public:
    static constexpr const char* kName = "chonde";
    explicit chonde(tk::Program& app);

    tk::Control& Label2 = ctl("Label2");
    tk::Control& Command2 = ctl("Command2");
    tk::Control& Label7 = ctl("Label7");
    tk::Control& CMlambai = ctl("CMlambai");
    tk::Control& Label4 = ctl("Label4");
    tk::Control& thic = ctl("thic");
    tk::Control& THUCHANH = ctl("THUCHANH");
    tk::Control& Label8 = ctl("Label8");
    tk::Control& dangky = ctl("dangky");
    tk::Control& Label6 = ctl("Label6");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& video = ctl("video");
    tk::Control& nhanvideo = ctl("nhanvideo");
    tk::Control& Label5 = ctl("Label5");
    tk::Control& Label3 = ctl("Label3");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");
    tk::Control& Label1 = ctl("Label1");
    tk::Control& Timer1 = ctl("Timer1");

    void Form_Activate() override;
    void CMlambai_Click();
    void thic_Click();
    void THUCHANH_Click();
    void Command2_Click();
    void Label3_Click();
    void dangky_Click();
    void Command1_Click();
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void Timer1_Timer();

private:
    void openLogin(const char* hangxe);

    tk::FramedButton credit{Label3, Line1, Line2, Line3, Line4};
    tk::Hover mausang;
};

}  // namespace edition405
