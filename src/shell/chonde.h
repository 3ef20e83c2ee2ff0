#pragma once
#include <string>

#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace shell {

// The start screen and main menu. Other screens read its screen width `chieux` and enable
// its `Timer3` to restart the advertisement when they return here.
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
    tk::Control& thiA = ctl("thiA");
    tk::Control& Label10 = ctl("Label10");
    tk::Control& dangky = ctl("dangky");
    tk::Control& Label6 = ctl("Label6");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& video = ctl("video");
    tk::Control& nhanvideo = ctl("nhanvideo");
    tk::Control& Label13 = ctl("Label13");
    tk::Control& Label3 = ctl("Label3");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");
    tk::Control& Label5 = ctl("Label5");
    tk::Control& Label1 = ctl("Label1");
    tk::Control& chieux = ctl("chieux");
    tk::Control& Label9 = ctl("Label9");
    tk::Control& Timer1 = ctl("Timer1");
    tk::Control& Timer3 = ctl("Timer3");

    std::string PhanGiaiMH();
    void CMlambai_Click();
    void Form_Load() override;
    void THUCHANH_Click();
    void thic_Click();
    void thiA_Click();
    void Command1_Click();
    void Command2_Click();
    void dangky_Click();
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void Label3_Click();
    void Timer1_Timer();
    void Timer3_Timer();

private:
    void openLogin(const char* hangxe);

    tk::FramedButton credit{Label3, Line1, Line2, Line3, Line4};
    tk::Hover mausang;
};

// The way back to the menu that every returning screen takes: the menu reappears (created
// afresh when it was closed) and its advertisement restarts 200 ms later.
void backToMenu(tk::Program& app);

}  // namespace shell
