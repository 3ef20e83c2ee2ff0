#pragma once
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exam/exam_screen.h"
#include "toolkit/program.h"

// Driving an exam sheet of any size as a candidate would, and watching what it does: shared
// by the tests of every exam screen.
namespace examtest {

// Ticks options of a slot as the code says ("" leaves it unticked), without the entry handlers.
void tickCode(exam::ExamScreen& sheet, int slot, const std::string& code);
// The first `right` slots answered by the key, the others unticked.
void answerRight(exam::ExamScreen& sheet, int right);

// A valid answer that differs from the key's code.
std::string wrongFor(const std::string& key);
// Answers slot by slot from question 1 on, odd slots by key and even ones by mouse, moving on
// with the down arrow; the slots in `wrong` get a wrong valid answer.
void answerAll(tk::Program& app, exam::ExamScreen& sheet, const std::set<int>& wrong);

// The slots whose picture control holds a picture.
std::set<int> slotsWithPictures(const exam::ExamScreen& sheet);

// Tells what happens to screens, in order: "shown X", "hidden X", "closed X".
struct ScreenJournal : tk::Display {
    std::vector<std::string> events;
    std::function<void(tk::Form&)> onShown;
    void formShown(tk::Form& f) override;
    void formHidden(tk::Form& f) override { events.push_back("hidden " + f.name); }
    void formClosed(tk::Form& f) override { events.push_back("closed " + f.name); }
};

// A program folder of its own with a small JPEG for each question given.
class PictureFolder {
public:
    explicit PictureFolder(const std::vector<int>& questions);
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
    std::string path() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

}  // namespace examtest
