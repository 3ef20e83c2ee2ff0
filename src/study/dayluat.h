#pragma once
#include "study/study_screen.h"

namespace study {

// The quick-study screen: road-law questions in an order of its own, with memory hints.
class dayluat : public StudyScreen {
public:
    static constexpr const char* kName = "dayluat";
    explicit dayluat(tk::Program& app);

    tk::Control& Label3 = ctl("Label3");

    void Form_Load() override;
    void thilai_Click() override;
};

}  // namespace study
