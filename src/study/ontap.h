#pragma once
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace study {

// The review menu. The study screens read their start position from `socauhoi` and their
// order from `tailieuon`; the practice screens read their set from `dethi`; `chieux` keeps
// the menu's screen width, which picks the class B practice layout.
class ontap : public tk::Form {
public:
    static constexpr const char* kName = "ontap";
    explicit ontap(tk::Program& app);

    tk::Control& tailieuon = ctl("tailieuon");
    tk::Control& dethi = ctl("dethi");
    tk::Control& chieux = ctl("chieux");
    tk::Control& video = ctl("video");
    tk::Control& banghoc = ctl("banghoc");
    tk::Control& sachcuc = ctl("sachcuc");
    tk::Control& tailieu = ctl("tailieu");
    tk::Control& luat = ctl("luat");
    tk::Control& bienbao = ctl("bienbao");
    tk::Control& sahinh = ctl("sahinh");
    tk::Control& Label1 = ctl("Label1");
    tk::Control& socauhoi = ctl("socauhoi");
    tk::Control& hoc = ctl("hoc");
    tk::Control& nhanhoc = ctl("nhanhoc");
    tk::Control& nhanhoc2 = ctl("nhanhoc2");
    tk::Control& bangthi = ctl("bangthi");
    tk::ControlArray Option1 = arr("Option1");
    tk::Control& nhanthi = ctl("nhanthi");
    tk::Control& BANGA1 = ctl("BANGA1");
    tk::Control& Command1 = ctl("Command1");
    tk::ControlArray A1 = arr("A1");
    tk::Control& imgve = ctl("imgve");
    tk::Control& nhanve = ctl("nhanve");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");

    void Form_Activate() override;
    void Form_KeyPress(int& key) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void sachcuc_Click();
    void tailieu_Click();
    void luat_Click();
    void bienbao_Click();
    void sahinh_Click();
    void hoc_Click();
    void Command1_Click();
    void Option1_Click(int index);
    void A1_Click(int index);
    void imgve_Click();

private:
    void bindHandlers();
    enum class PracticeOrder { ShowFirst, HideFirst };
    void openPractice(const char* screen, PracticeOrder order);
    void chooseOrder(const char* mode, tk::Control& chosen, tk::Control& other);
    void studyFrom(const char* position);
    void startOption_MouseMove(tk::Control& option);
    void hoc_MouseMove();
    void Command1_MouseMove();
    void banghoc_MouseMove();
    void bangthi_MouseMove();
    void BANGA1_MouseMove();
    void imgve_MouseMove();

    tk::FramedButton back{imgve, Line1, Line2, Line3, Line4};
};

}  // namespace study
