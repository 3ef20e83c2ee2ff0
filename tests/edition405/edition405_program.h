#pragma once
#include <memory>
#include <string>

#include "edition405/chonde.h"
#include "edition405/flash.h"
#include "edition405/kiemtra.h"
#include "edition405/nhapbaodanh.h"
#include "edition405/register_screens.h"
#include "toolkit/test_program.h"

namespace test405 {

// Stands in for a screen of another folder that this edition opens by name; like the exam
// screen, it reads the login's number and class when it is created.
class StandIn : public tk::Form {
public:
    StandIn(tk::Program& app, const std::string& name) : Form(app, name, {.caption = "stand-in"}, {}) {}
    void Form_Load() override {
        if (tk::Form* login = app.existing("nhapbaodanh")) {
            sobd = login->ctl("sobaodanh").Text();
            hangxethi = login->ctl("hangxe").Caption;
        }
    }
    std::string sobd, hangxethi;
};

inline const char* const kOpenedByName[] = {"thi", "ontap"};

// The 405-question program on a virtual clock, with stand-ins for the screens it opens by name.
struct Program405 {
    Program405() {
        edition405::registerScreens(app);
        for (const char* name : kOpenedByName)
            app.registerScreen(name, [name](tk::Program& p) { return std::make_unique<StandIn>(p, name); });
    }

    // The program starts on its intro, as the real one does.
    edition405::flash& start() {
        app.dispatch([&] { app.form(edition405::kStartScreen).Show(); });
        return *app.existing<edition405::flash>();
    }
    // Past the intro, on the menu.
    edition405::chonde& menuShown() {
        app.click(start().Command1);
        return *menu();
    }
    // The login dialog of a class button ("B" or "C").
    edition405::nhapbaodanh& login(bool classC = false) {
        edition405::chonde& m = menuShown();
        app.click(classC ? m.thic : m.CMlambai);
        return *app.existing<edition405::nhapbaodanh>();
    }

    edition405::chonde* menu() { return app.existing<edition405::chonde>(); }
    edition405::kiemtra* details() { return app.existing<edition405::kiemtra>(); }
    StandIn* standIn(const std::string& name) { return dynamic_cast<StandIn*>(app.existing(name)); }
    std::string folderPath(const std::string& classic) const { return t.folder + classic; }
    bool visible(const std::string& name) {
        tk::Form* f = app.existing(name);
        return f && f->Visible();
    }

    tk::TestProgram t{"/program"};
    tk::Program& app = t.program;
};

}  // namespace test405
