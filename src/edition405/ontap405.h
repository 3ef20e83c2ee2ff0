#pragma once
#include "study/study_frame_menu.h"

namespace edition405 {

// The review menu of the 405-question edition. The study screens read their start from
// `socauhoi` and their order from `tailieuon`; the practice screen reads its set from `dethi`.
class ontap : public study::StudyFrameMenu {
public:
    static constexpr const char* kName = "ontap";
    static constexpr int kSets = 17;
    explicit ontap(tk::Program& app);

    tk::Control& bangthi = ctl("bangthi");
    tk::ControlArray Option1 = arr("Option1");
    tk::Control& dethi = ctl("dethi");
    tk::Control& video = ctl("video");

    void Form_Activate() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void Option1_Click(int index);
    void imgve_Click();
    void bangthi_MouseMove();
};

}  // namespace edition405
