#pragma once
#include <memory>
#include <string>

#include "shell_program.h"
#include "study/dayluat.h"
#include "study/frhoc.h"
#include "study/hoca1.h"
#include "study/ontap.h"

namespace studytest {

// Stands in for a practice screen of another folder, registered under its name: like the real
// ones it reads the review menu's set while it loads, and it has a first question button.
class StandInPractice : public tk::Form {
public:
    StandInPractice(tk::Program& app, const std::string& name);
    void Form_Load() override;
    std::string sode;
    bool reviewMenuOnViewAtLoad = false;
};

inline const char* const kPracticeScreens[] = {"thi2", "THI2B", "thi2A1"};

// The program with the review menu and the study screens, the practice screens stood in for.
struct StudyProgram : shelltest::ShellProgram {
    explicit StudyProgram(bool withPracticeScreens = true);

    // "ÔN THI " on the main menu.
    study::ontap& review(int screenWidth = 1024);
    // The start typed into the review menu's box, then Enter.
    study::frhoc& study(const std::string& start);
    // The start typed, then "Ôn thi A1".
    study::hoca1& studyA1(const std::string& start);
    // As the password dialog opens it, with no review menu yet.
    study::dayluat& quickStudy();

    StandInPractice* practice(const std::string& name) {
        return dynamic_cast<StandInPractice*>(app.existing(name));
    }
    // Pictures of the question and answer for each question number given.
    void questionPictures(std::initializer_list<int> questions) const;
    void arrowBitmaps() const;
    std::string file(const std::string& relative) const { return (folder.path / relative).string(); }
    // The answer picture of a study screen's question shows in its picture area.
    std::string shownPicture(const study::StudyScreen& s) const { return s.cauhoi.picture().path; }
};

}  // namespace studytest
