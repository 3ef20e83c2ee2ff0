#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace shell {

// The practical-exam procedure movie, laid out for a screen exactly 800 pixels wide.
// Its twin `thuchanh2` runs the same code on the layout for wider screens.
class THITHUCHANH : public tk::Form {
public:
    static constexpr const char* kName = "THITHUCHANH";
    explicit THITHUCHANH(tk::Program& app);

    tk::Control& ShockwaveFlash1 = ctl("ShockwaveFlash1");
    tk::Control& Command1 = ctl("Command1");

    void Form_Load() override;
    void Command1_Click();

    struct Layout;

protected:
    THITHUCHANH(tk::Program& app, const char* name, const Layout& layout);
};

// The wide layout of the practical-exam movie screen.
class thuchanh2 final : public THITHUCHANH {
public:
    static constexpr const char* kName = "thuchanh2";
    explicit thuchanh2(tk::Program& app);
};

}  // namespace shell
