#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace edition405 {

// The login dialog: a course and a candidate number, checked on Enter or when the number box
// is left, lead to the confirmation of the candidate's details. It carries the licence class
// `hangxe` and the number `sobaodanh` for the exam screen and stays loaded, hidden, meanwhile.
class nhapbaodanh : public tk::Form {
public:
    static constexpr const char* kName = "nhapbaodanh";
    explicit nhapbaodanh(tk::Program& app);

    tk::Control& Label1 = ctl("Label1");
    tk::Control& Combo2 = ctl("Combo2");
    tk::Control& Image1 = ctl("Image1");
    tk::Control& Label2 = ctl("Label2");
    tk::Control& Label3 = ctl("Label3");
    tk::Control& Label4 = ctl("Label4");
    tk::Control& hangxe = ctl("hangxe");
    tk::Control& text2 = ctl("text2");
    tk::Control& sobaodanh = ctl("sobaodanh");
    tk::Control& nhankhoa = ctl("nhankhoa");
    tk::Control& nhansobd = ctl("nhansobd");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& Label5 = ctl("Label5");

    void Command1_Click();
    void Form_KeyPress(int& key) override;
    void sobaodanh_LostFocus();
};

}  // namespace edition405
