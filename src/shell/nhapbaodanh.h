/*
 * Declares the login form's members and handlers. Each control member is a reference that ctl
 * looks up by name while the object is built, so every name here must match a control in the
 * form's design. The handlers cover the login and cancel buttons, the KIEMTRATT check, the
 * candidate box losing focus, a timer, and form load, key and mouse events. vaothi is a plain
 * method with no control of its own.
 */
#pragma once
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace shell {

// The login dialog. It carries the licence class `hangxe`, the candidate number `sobaodanh`
// and the screen width `chieux` for the exam screens and stays loaded, hidden, during the exam.
class nhapbaodanh : public tk::Form {
public:
    // nhapbaodanh1::Form_Load opens the login with the literal "nhapbaodanh", so that string and
    // this one must stay equal.
    static constexpr const char* kName = "nhapbaodanh";
    explicit nhapbaodanh(tk::Program& app);

    tk::Control& Label1 = ctl("Label1");
    tk::Control& Label6 = ctl("Label6");
    tk::Control& Combo2 = ctl("Combo2");
    tk::Control& Label3 = ctl("Label3");
    tk::Control& text2 = ctl("text2");
    tk::Control& Label4 = ctl("Label4");
    tk::Control& sobaodanh = ctl("sobaodanh");
    tk::Control& nhansobd = ctl("nhansobd");
    tk::Control& KIEMTRATT = ctl("KIEMTRATT");
    tk::Control& Label2 = ctl("Label2");
    tk::Control& hangxe = ctl("hangxe");
    tk::Control& Image1 = ctl("Image1");
    tk::Control& Label8 = ctl("Label8");
    tk::Control& TEN = ctl("TEN");
    tk::Control& Label10 = ctl("Label10");
    tk::Control& NGAYSINH = ctl("NGAYSINH");
    tk::Control& Label9 = ctl("Label9");
    tk::Control& CM = ctl("CM");
    tk::Control& Label11 = ctl("Label11");
    tk::Control& DC = ctl("DC");
    tk::Control& dangnhap = ctl("dangnhap");
    tk::Control& huy = ctl("huy");
    tk::Control& Label5 = ctl("Label5");
    tk::Control& chieux = ctl("chieux");
    tk::Control& DEM = ctl("DEM");
    tk::Control& Timer3 = ctl("Timer3");

    void dangnhap_Click();
    void Form_Load() override;
    void vaothi();
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void KIEMTRATT_Click();
    void huy_Click();
    void Form_KeyPress(int& key) override;
    void sobaodanh_LostFocus();
    void Timer3_Timer();

private:
    // The hover helper for highlighted controls; in socau and thutuc, moving the mouse over the
    // background calls reset on theirs.
    tk::Hover mausang;
};

}  // namespace shell
