#pragma once
#include "study/study_screen.h"

namespace study {

// The study screen for the whole bank, one question at a time from the review menu's start.
class frhoc : public StudyScreen {
public:
    static constexpr const char* kName = "frhoc";
    explicit frhoc(tk::Program& app);

    tk::Control& Label3 = ctl("Label3");
    tk::Control& tailieu = ctl("tailieu");
    tk::Control& dongho = ctl("dongho");

    void Form_Load() override;
    void thilai_Click() override;
    void theosach();
    void napdapanhoc();

private:
    void mapPosition();
};

}  // namespace study
