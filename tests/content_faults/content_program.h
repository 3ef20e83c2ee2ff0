#pragma once
#include <string>
#include <vector>

#include "exam/exam_screen.h"
#include "toolkit/picture_loader.h"
#include "toolkit/program.h"
#include "toolkit/virtual_clock.h"

namespace contentfaults {

// One of the two programs: its screens and the screen it opens with.
struct Edition {
    void (*registerScreens)(tk::Program&);
    const char* startScreen;
};
extern const Edition kEdition450;
extern const Edition kEdition405;

// A whole program on a virtual clock, reading its content from `folder` and playing its sounds
// on `audio`. It keeps the message of every failure that ends a handler.
struct ContentProgram {
    ContentProgram(const std::string& folder, tk::AudioOut& audio, int screenWidth,
                   const Edition& edition = kEdition450);

    tk::VirtualClock clock;
    tk::ScriptedMessages messages;
    tk::FixedMachine machine;
    tk::QtPictureLoader pictures;
    tk::Program program;
    std::vector<std::string> failures;

    void advance(long long ms) { clock.advance(ms); }
    void click(const std::string& screen, const std::string& control) {
        program.click(program.form(screen).ctl(control));
    }
    // A screen opened as the screens of this edition that would open it do.
    void open(const std::string& screen) {
        program.dispatch([&] { program.form(screen).Show(); });
    }
};

// From the menu to the exam screen of a class button, past the candidate's details, whose
// photo the login loads from the program folder.
exam::ExamScreen& logIn(ContentProgram& p, const char* classButton);

// Every question answered with option 1, the end confirmed, the result reviewed, the end
// confirmed again and a new attempt started: back on the menu.
void finishReviewAndStartAgain(ContentProgram& p, exam::ExamScreen& sheet);

}  // namespace contentfaults
