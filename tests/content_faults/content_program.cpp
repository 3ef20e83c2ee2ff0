/*
 * Runs one edition's screens in a tk::Program whose clock, messages, machine and pictures are test
 * doubles held beside it, and drives the exam road that several tests share. logIn returns the
 * exam screen that finishReviewAndStartAgain then walks out of.
 */
#include "content_program.h"

#include <random>

#include "apps/VelomarOrvanne/edition450.h"
#include "edition405/register_screens.h"

namespace contentfaults {

const Edition kEdition450{edition450::registerScreens, edition450::kStartScreen};
const Edition kEdition405{edition405::registerScreens, edition405::kStartScreen};

// Members are built in declaration order, so the services handed to program already exist.
ContentProgram::ContentProgram(const std::string& folder, tk::AudioOut& audio, int screenWidth,
                               const Edition& edition)
    : program(tk::Services{&clock, &messages, &machine, &pictures, &audio, folder}) {
    clock.attach(program);
    machine.width = screenWidth;
    // A fixed seed makes every run draw the same sequence.
    machine.rnd = [generator = std::mt19937(7)]() mutable {
        return std::uniform_real_distribution<double>(0, 0.999)(generator);
    };
    // Set before the screens are registered and opened, so failures on the first screen are kept
    // too.
    program.setFailureObserver([this](const std::exception& e) { failures.push_back(e.what()); });
    edition.registerScreens(program);
    open(edition.startScreen);
}

exam::ExamScreen& logIn(ContentProgram& p, const char* classButton) {
    p.click("chonde", classButton);
    p.click("nhapbaodanh", "KIEMTRATT");
    p.program.type("1234");
    p.program.keyPress(tk::kKeyReturn);
    return dynamic_cast<exam::ExamScreen&>(*p.program.activeForm());
}

void finishReviewAndStartAgain(ContentProgram& p, exam::ExamScreen& sheet) {
    tk::Program& app = p.program;
    for (int slot = 1; slot <= sheet.slotCount; ++slot) {
        app.type("1");
        app.keyDown(tk::kKeyDown);
    }
    // Round 0 confirms the end and opens the review; round 1 confirms the end of the review, after
    // which Command3 starts a new attempt.
    for (int round = 0; round < 2; ++round) {
        app.keyPress(tk::kKeyEscape);
        p.click(sheet.config.finish.confirmation, "Command1");
        if (round == 0) p.click(sheet.config.result.dialog, "Command1");
    }
    p.click(sheet.config.result.dialog, "Command3");
}

}  // namespace contentfaults
