#pragma once
#include <span>

#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace study {

// The starts a review menu offers on its study frame: fixed positions for road signs and
// traffic situations, and the last position a typed start may name.
struct StudyStarts {
    const char* signs;
    const char* situations;
    int positions;
};

// What the review menus of both editions share: the study frame (order options, fixed and
// typed starts, Enter, hover) and the framed back picture. Each menu adds its activation,
// its practice sets, its background and the road of its back picture.
class StudyFrameMenu : public tk::Form {
public:
    StudyFrameMenu(tk::Program& app, const char* name, const tk::FormDesign& design,
                   std::span<const tk::Design> controls, StudyStarts starts);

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
    tk::Control& nhanthi = ctl("nhanthi");
    tk::Control& imgve = ctl("imgve");
    tk::Control& nhanve = ctl("nhanve");
    tk::Control& Line1 = ctl("Line1");
    tk::Control& Line2 = ctl("Line2");
    tk::Control& Line3 = ctl("Line3");
    tk::Control& Line4 = ctl("Line4");

    void Form_KeyPress(int& key) override;
    void sachcuc_Click();
    void tailieu_Click();
    void luat_Click();
    void bienbao_Click();
    void sahinh_Click();
    void hoc_Click();

protected:
    // For the background: the study frame's hints and buttons at rest, the back frame hidden.
    void restStudyFrame();

private:
    void chooseOrder(const char* mode, tk::Control& chosen, tk::Control& other);
    void studyFrom(const char* position);
    void startOption_MouseMove(tk::Control& option);
    void hoc_MouseMove();
    void banghoc_MouseMove();
    void imgve_MouseMove();

    StudyStarts starts_;
    tk::FramedButton back{imgve, Line1, Line2, Line3, Line4};
};

}  // namespace study
