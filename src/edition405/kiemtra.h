#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace edition405 {

// Confirmation of the candidate's details before the exam. Only ever hidden: the next login
// shows it again with that login's number and class. It has no close button: closed, it would
// leave only the disabled login backdrop on view.
class kiemtra : public tk::Form {
public:
    static constexpr const char* kName = "kiemtra";
    explicit kiemtra(tk::Program& app);

    tk::Control& Command2 = ctl("Command2");
    tk::Control& sobaodanh1 = ctl("sobaodanh1");
    tk::Control& Image1 = ctl("Image1");
    tk::Control& Picture1 = ctl("Picture1");
    tk::Control& Label11 = ctl("Label11");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& nhan2 = ctl("nhan2");
    tk::Control& hangxe = ctl("hangxe");

    void Form_Load() override;
    void Command2_Click();
    void Command1_Click();
    void Form_KeyPress(int& key) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void Command2_MouseMove();
    void Command1_MouseMove();
    void Picture1_MouseMove();
};

}  // namespace edition405
