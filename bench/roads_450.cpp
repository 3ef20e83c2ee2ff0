// The roads of the 450-question program.
#include "apps/VelomarOrvanne/edition450.h"
#include "program_roads.h"
#include "study/frhoc.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace bench {
namespace {

void logInFromTheMenu(tk::Program& app) {
    app.click(app.form(edition450::kStartScreen).ctl("CMlambai"));
    app.type("1234");
    app.keyDown(tk::kKeyReturn);
    app.keyPress(tk::kKeyReturn);
}

// The wide layout, which every screen not exactly 800 pixels wide shows; the login's own
// countdown is stopped, as it would log in by itself, and its licence class is "B" by design.
tk::Form& openTheWideExam(tk::Program& app) {
    app.dispatch([&] {
        tk::Form& login = app.form("nhapbaodanh");
        login.ctl("Timer3").setEnabled(false);
        login.ctl("sobaodanh").setText("1234");
        app.form("thib").Show();
    });
    return *app.existing("thib");
}

bool isPicture(const tk::Control& c) { return c.name == "anh"; }
const tk::Control& pictureOf(tk::Form& exam, int slot) { return exam.arr("anh")[slot]; }

// The review menu opens the study screen at its start position.
void openTheStudy(tk::Program& app) {
    app.click(app.form(edition450::kStartScreen).ctl("Command2"));
    app.dispatch([&] { app.form(study::frhoc::kName).Show(); });
}

}  // namespace

const ProgramRoads& roads450() {
    static const ProgramRoads roads{.name = "VelomarOrvanne",
                                    .registerScreens = edition450::registerScreens,
                                    .startScreen = edition450::kStartScreen,
                                    .menu = edition450::kStartScreen,
                                    .toTheMenu = nullptr,
                                    .exam = ExamRoad{.fromTheMenu = logInFromTheMenu,
                                                     .open = openTheWideExam,
                                                     .screens = {"thi", "thib"},
                                                     .isPicture = isPicture,
                                                     .pictureOf = pictureOf,
                                                     .pictureLoader = "Timer3",
                                                     .goToQuestion = clickQuestionButton,
                                                     .questions = 30,
                                                     .clock = "text1"},
                                    .study = StudyRoad{.fromTheMenu = openTheStudy,
                                                       .screen = study::frhoc::kName,
                                                       .picture = "cauhoi",
                                                       .forwardArrow = "nuttien",
                                                       .banner = "Label1"}};
    return roads;
}

}  // namespace bench
