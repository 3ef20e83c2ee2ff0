#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace edition405 {

// The intro: plays its movie for 28 ticks of half a second, or until skipped, then hands over
// to the main menu.
class flash : public tk::Form {
public:
    static constexpr const char* kName = "flash";
    explicit flash(tk::Program& app);

    tk::Control& ShockwaveFlash1 = ctl("ShockwaveFlash1");
    tk::Control& Command1 = ctl("Command1");
    tk::Control& Timer1 = ctl("Timer1");
    tk::Control& Label1 = ctl("Label1");

    void Form_Load() override;
    void Command1_Click();
    void Timer1_Timer();
};

}  // namespace edition405
