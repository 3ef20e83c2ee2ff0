#pragma once
#include "study/study_frame_menu.h"

namespace study {

// The review menu. The study screens read their start position from `socauhoi` and their
// order from `tailieuon`; the practice screens read their set from `dethi`; `chieux` keeps
// the menu's screen width, which picks the class B practice layout.
class ontap : public StudyFrameMenu {
public:
    static constexpr const char* kName = "ontap";
    explicit ontap(tk::Program& app);

    tk::Control& dethi = ctl("dethi");
    tk::Control& chieux = ctl("chieux");
    tk::Control& video = ctl("video");
    tk::Control& Label1 = ctl("Label1");
    tk::Control& bangthi = ctl("bangthi");
    tk::ControlArray Option1 = arr("Option1");
    tk::Control& BANGA1 = ctl("BANGA1");
    tk::Control& Command1 = ctl("Command1");
    tk::ControlArray A1 = arr("A1");

    void Form_Activate() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void Command1_Click();
    void Option1_Click(int index);
    void A1_Click(int index);
    void imgve_Click();

private:
    enum class PracticeOrder { ShowFirst, HideFirst };
    void openPractice(const char* screen, PracticeOrder order);
    void Command1_MouseMove();
    void bangthi_MouseMove();
    void BANGA1_MouseMove();
};

}  // namespace study
