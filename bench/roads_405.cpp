// The roads of the 405-question program, which starts on its intro.
#include "edition405/chonde.h"
#include "edition405/ontap405.h"
#include "edition405/register_screens.h"
#include "edition405/study405.h"
#include "edition405/thi.h"
#include "program_roads.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/values.h"

namespace bench {
namespace {

// The user skips the intro with its button.
void skipTheIntro(tk::Form& intro) { intro.app.click(intro.ctl("Command1")); }

void pressEnter(tk::Program& app) {
    app.keyDown(tk::kKeyReturn);
    app.keyPress(tk::kKeyReturn);
}

// The class B button opens the login on its course box; Enter there moves on to the number,
// Enter after the number opens the candidate's details, and Enter on them the exam.
void logInFromTheMenu(tk::Program& app) {
    app.click(app.form(edition405::chonde::kName).ctl("CMlambai"));
    app.type("K1");
    pressEnter(app);
    app.type("1234");
    pressEnter(app);
    pressEnter(app);
}

// The login's licence class is "B" by design.
tk::Form& openTheExam(tk::Program& app) {
    app.dispatch([&] {
        app.form("nhapbaodanh").ctl("sobaodanh").setText("1234");
        app.form(edition405::thi::kName).Show();
    });
    return *app.existing(edition405::thi::kName);
}

bool isPicture(const tk::Control& c) { return c.name.rfind("Image", 0) == 0; }
const tk::Control& pictureOf(tk::Form& exam, int slot) { return exam.ctl("Image" + tk::CStr(slot)); }

// The review button opens the review menu, whose study button opens the study screen at the
// start the menu holds.
void openTheStudy(tk::Program& app) {
    app.click(app.form(edition405::chonde::kName).ctl("Command2"));
    app.click(app.form(edition405::ontap::kName).ctl("hoc"));
}

}  // namespace

const ProgramRoads& roads405() {
    static const ProgramRoads roads{.name = "Velomar",
                                    .registerScreens = edition405::registerScreens,
                                    .startScreen = edition405::kStartScreen,
                                    .menu = edition405::chonde::kName,
                                    .toTheMenu = skipTheIntro,
                                    .exam = ExamRoad{.fromTheMenu = logInFromTheMenu,
                                                     .open = openTheExam,
                                                     .screens = {edition405::thi::kName},
                                                     .isPicture = isPicture,
                                                     .pictureOf = pictureOf,
                                                     .pictureLoader = "Timer3",
                                                     .goToQuestion = clickQuestionButton,
                                                     .questions = 30,
                                                     .clock = "Text1"},
                                    .study = StudyRoad{.fromTheMenu = openTheStudy,
                                                       .screen = edition405::frhoc::kName,
                                                       .picture = "cauhoi",
                                                       .forwardArrow = "nuttien",
                                                       .banner = "Label1"}};
    return roads;
}

}  // namespace bench
