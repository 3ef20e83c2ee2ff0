#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tk {
class Control;
class Form;
class Program;
}  // namespace tk

namespace bench {

// The road to an exam screen and what the benchmarks do there.
struct ExamRoad {
    // From the painted main menu to the exam screen that the machine's width picks.
    void (*fromTheMenu)(tk::Program&);
    // Opens an exam screen with nothing else shown, as the login leaves it for its exam.
    tk::Form& (*open)(tk::Program&);
    std::vector<std::string> screens;
    bool (*isPicture)(const tk::Control&);  // the picture controls of an exam screen
    const tk::Control& (*pictureOf)(tk::Form& exam, int slot);  // that of question `slot`
    std::string pictureLoader;  // the timer that loads them, switched off after the last batch
    // The candidate goes to question `slot` (1 to questions), which shows its picture.
    void (*goToQuestion)(tk::Form& exam, int slot);
    int questions;
    std::string clock;  // the countdown's label that changes every second
};

// The road to the study screen and its page turn.
struct StudyRoad {
    // From the painted main menu to the study screen.
    void (*fromTheMenu)(tk::Program&);
    std::string screen;
    std::string picture;
    std::string forwardArrow;  // whose click turns the study screen to the next page
    std::string banner;        // the label whose text turns by a letter on each tick
};

// What the benchmarks need to know of one program: its screens and the roads a user takes to
// its main menu, to an exam screen and to a study screen. Each program under benchmark has its
// roads in a file of its own (roads_450.cpp), linked into its probe and into the benchmark; a
// program whose exam or study screens are not built yet has no such road, and the benchmarks
// of that road are not run for it.
struct ProgramRoads {
    std::string name;
    void (*registerScreens)(tk::Program&);
    std::string startScreen;
    std::string menu;
    // From the painted start screen to the menu; none when the program starts on its menu.
    void (*toTheMenu)(tk::Form& start);
    std::optional<ExamRoad> exam;
    std::optional<StudyRoad> study;
};

const ProgramRoads& roads450();
const ProgramRoads& roads405();

// The candidate clicks the question button of `slot`, as on the exam screens of both programs.
void clickQuestionButton(tk::Form& exam, int slot);

// The exam screen of the road when it is shown; nullptr otherwise.
tk::Form* shownExamScreen(const ExamRoad& road, tk::Program& app);

}  // namespace bench
