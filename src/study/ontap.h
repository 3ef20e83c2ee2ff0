#pragma once
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace study {

// The review menu. The study screens read their start position from `socauhoi` and their
// order from `tailieuon`; `chieux` keeps the menu's screen width.
class ontap : public tk::Form {
public:
    static constexpr const char* kName = "ontap";
    explicit ontap(tk::Program& app);

    tk::Control& tailieuon = ctl("tailieuon");
    tk::Control& chieux = ctl("chieux");
    tk::Control& banghoc = ctl("banghoc");
    tk::Control& Label1 = ctl("Label1");
    tk::Control& socauhoi = ctl("socauhoi");
    tk::Control& imgve = ctl("imgve");
    tk::Control& nhanve = ctl("nhanve");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");

    void Form_Activate() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void imgve_Click();

private:
    tk::FramedButton back{imgve, Line1, Line2, Line3, Line4};
    tk::Hover mausang;
};

}  // namespace study
