/*
 * Declares the review menu form. Each control member binds by name to its entry in the design
 * table in ontap405.cpp, and the seventeen sets come together as one array, followed by the
 * handlers the form and its controls call. Members initialise in declaration order, so `back`,
 * which is built from `imgve` and the four lines, must stay below them.
 */
#pragma once
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace edition405 {

// The review menu of the 405-question edition. The study screens read their start from
// `socauhoi` and their order from `tailieuon`; the practice screen reads its set from `dethi`.
class ontap : public tk::Form {
public:
    static constexpr const char* kName = "ontap";
    // This matches the seventeen sets laid out by set() in ontap405.cpp.
    static constexpr int kSets = 17;
    explicit ontap(tk::Program& app);

    tk::Control& tailieuon = ctl("tailieuon");
    tk::Control& banghoc = ctl("banghoc");
    tk::Control& sachcuc = ctl("sachcuc");
    tk::Control& tailieu = ctl("tailieu");
    tk::Control& luat = ctl("luat");
    tk::Control& bienbao = ctl("bienbao");
    tk::Control& sahinh = ctl("sahinh");
    tk::Control& socauhoi = ctl("socauhoi");
    tk::Control& hoc = ctl("hoc");
    tk::Control& nhanhoc = ctl("nhanhoc");
    tk::Control& nhanhoc2 = ctl("nhanhoc2");
    tk::Control& bangthi = ctl("bangthi");
    // Collects every control named "Option1"; each member's index is its set number, from 1 to 17.
    tk::ControlArray Option1 = arr("Option1");
    tk::Control& nhanthi = ctl("nhanthi");
    tk::Control& dethi = ctl("dethi");
    tk::Control& imgve = ctl("imgve");
    tk::Control& nhanve = ctl("nhanve");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");
    tk::Control& video = ctl("video");

    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void sachcuc_Click();
    void tailieu_Click();
    void luat_Click();
    void bienbao_Click();
    void sahinh_Click();
    void hoc_Click();
    void Option1_Click(int index);
    void imgve_Click();
    void bangthi_MouseMove();
    void banghoc_MouseMove();

private:
    void chooseOrder(const char* mode, tk::Control& chosen, tk::Control& other);
    void startAt(const char* position);
    void restStarts();
    void lightStart(tk::Control& option);
    tk::FramedButton back{imgve, Line1, Line2, Line3, Line4};
    tk::Hover mausang;
};

}  // namespace edition405
