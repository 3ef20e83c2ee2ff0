#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

// Screens of the program that no road opens and that have no code.
namespace edition405 {

// A picture screen with a music player and a button.
class chodoi : public tk::Form {
public:
    static constexpr const char* kName = "chodoi";
    explicit chodoi(tk::Program& app);

    tk::Control& nhac1 = ctl("nhac1");
    tk::Control& Command1 = ctl("Command1");
};

// An empty screen.
class Form2 : public tk::Form {
public:
    static constexpr const char* kName = "Form2";
    explicit Form2(tk::Program& app);
};

}  // namespace edition405
