#pragma once
#include <array>

#include "shell/menu_road.h"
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

    // Every layout has the same two controls; only the design values and the way back differ.
    struct Layout {
        tk::FormDesign form;
        std::array<tk::Design, 2> controls;
        MenuRoad back;
    };
    // A movie control and a back button at these places, for a layout of either edition.
    static std::array<tk::Design, 2> controls(tk::Rect movie, int movieTab, tk::Rect button, int buttonTab);
    THITHUCHANH(tk::Program& app, const char* name, const Layout& layout);

private:
    MenuRoad back_;
};

// The wide layout of the practical-exam movie screen.
class thuchanh2 final : public THITHUCHANH {
public:
    static constexpr const char* kName = "thuchanh2";
    explicit thuchanh2(tk::Program& app);
};

}  // namespace shell
