#pragma once
#include <string>
#include <vector>

namespace tk {
class Form;
class Program;
}  // namespace tk

namespace bench {

// What the benchmarks need to know of one program: its screens and the roads a user takes
// from its main menu to an exam screen and to a study screen. Each program under benchmark
// has its roads in a file of its own (roads_450.cpp), linked into its probe and into the
// benchmark.
struct ProgramRoads {
    std::string name;
    void (*registerScreens)(tk::Program&);
    std::string startScreen;
    // From the painted main menu to the exam screen that the machine's width picks.
    void (*toTheExam)(tk::Program&);
    // Opens an exam screen with nothing else shown, as the login leaves it for its exam.
    tk::Form& (*openTheExam)(tk::Program&);
    std::vector<std::string> examScreens;
    std::string examPictures;  // the picture controls of an exam screen
    std::string pictureLoader;  // the timer that loads them, switched off after the last batch
    // The candidate goes to question `slot` (1 to examQuestions), which shows its picture.
    void (*goToQuestion)(tk::Form& exam, int slot);
    int examQuestions;
    // From the painted main menu to the study screen.
    void (*toTheStudy)(tk::Program&);
    std::string studyScreen;
    std::string studyPicture;
    // The learner turns the study screen to the next page.
    void (*turnPage)(tk::Form& study);
};

const ProgramRoads& roads450();

// The exam screen of the road when it is shown; nullptr otherwise.
tk::Form* shownExamScreen(const ProgramRoads& roads, tk::Program& app);

}  // namespace bench
