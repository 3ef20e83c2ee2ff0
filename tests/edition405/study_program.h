#pragma once
#include <memory>
#include <string>

#include "edition405/ontap405.h"
#include "edition405/register_study_screens.h"
#include "edition405/study405.h"
#include "study/study_screen.h"
#include "shell_program.h"
#include "toolkit/test_program.h"

namespace study405test {

// Stands in for a screen of another folder that the review menu opens or returns to. The
// practice screen reads the chosen set from the review menu when it is created.
class StandIn : public tk::Form {
public:
    StandIn(tk::Program& app, const std::string& name) : Form(app, name, {.caption = "stand-in"}, {}) {}
    void Form_Load() override {
        if (name == "thi2") sode = app.form("ontap").ctl("dethi").Text();
    }
    void Form_Activate() override { ++activations; }
    std::string sode;
    int activations = 0;
};

// The review menu and the study screens of the 405-question edition on a virtual clock, with
// stand-ins for the screens the other folders build.
struct StudyProgram {
    explicit StudyProgram(std::initializer_list<const char*> standIns = {"chonde", "thi2"}) {
        edition405::registerStudyScreens(app);
        for (const char* name : standIns)
            app.registerScreen(name, [name](tk::Program& p) { return std::make_unique<StandIn>(p, name); });
    }

    // The review menu as the main menu's "ÔN THI " leaves it: shown, the menu closed.
    edition405::ontap& review() {
        edition405::ontap* menu = nullptr;
        app.dispatch([&] {
            menu = &app.form<edition405::ontap>();
            menu->Show();
        });
        return *menu;
    }
    StandIn* standIn(const std::string& name) { return dynamic_cast<StandIn*>(app.existing(name)); }

    // The study screen as the menu opens it: the order chosen, the start typed, then Enter.
    study::StudyScreen& study(const std::string& start, const char* order = "1") {
        edition405::ontap& menu = review();
        if (std::string(order) == "2") app.click(menu.tailieu);
        app.type(start + "\r");
        return screen("frhoc");
    }
    // The quick-study screen, which no road opens, shown over the review menu's choices.
    study::StudyScreen& quickStudy(const std::string& start, const char* order = "1") {
        edition405::ontap& menu = review();
        menu.socauhoi.setText(start);
        menu.tailieuon.Caption = order;
        app.dispatch([&] { app.form("dayluat").Show(); });
        return screen("dayluat");
    }
    study::StudyScreen& screen(const char* name) {
        return dynamic_cast<study::StudyScreen&>(*app.existing(name));
    }
    void page(int steps) {
        for (int i = 0; i < steps; ++i) app.keyDown(tk::kKeyPageDown);
        for (int i = 0; i > steps; --i) app.keyDown(tk::kKeyPageUp);
    }

    shelltest::TempFolder folder;
    tk::TestProgram t{folder.path.string()};
    tk::Program& app = t.program;
};

}  // namespace study405test
