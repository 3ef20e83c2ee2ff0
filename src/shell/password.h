#pragma once
#include "shell/menu_road.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace shell {

// The quick-study gate. It asks for a password and never reads it.
class password : public tk::Form {
public:
    static constexpr const char* kName = "password";
    // What the editions' gates do not share.
    struct Gate {
        MenuRoad back;
        const char* quickStudy;  // the screen "Vào Học nhanh" opens; nullptr: the button does nothing
    };
    static const Gate k450;
    explicit password(tk::Program& app, const Gate& gate = k450);

    tk::Control& Label1 = ctl("Label1");
    tk::Control& Text1 = ctl("Text1");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& Command2 = ctl("Command2");

    void Command1_Click();
    void Command2_Click();

private:
    Gate gate_;
};

}  // namespace shell
