#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace shell {

// The quick-study gate. It asks for a password and never reads it.
class password : public tk::Form {
public:
    static constexpr const char* kName = "password";
    explicit password(tk::Program& app);

    tk::Control& Label1 = ctl("Label1");
    tk::Control& Text1 = ctl("Text1");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& Command2 = ctl("Command2");

    void Command1_Click();
    void Command2_Click();
};

}  // namespace shell
