#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exam/exam_screen.h"
#include "toolkit/program.h"

// Stand-ins for the screens of other folders that the exam reads, shows and closes, with the
// controls it uses by name, and small helpers that drive a sheet as a candidate would.
namespace examtest {

// The menu `chonde`: it starts its advertisement on the second tick of `Timer3`, which then
// switches itself off.
class Menu : public tk::Form {
public:
    static constexpr const char* kName = "chonde";
    explicit Menu(tk::Program& app);
    int advertStarts = 0;

private:
    int ticks_ = 0;
};

// The login `nhapbaodanh`: `vaothi` opens the exam screen for the class and the width.
class Login : public tk::Form {
public:
    static constexpr const char* kName = "nhapbaodanh";
    explicit Login(tk::Program& app);
    void vaothi();
};

class Backdrop : public tk::Form {
public:
    static constexpr const char* kName = "nhapbaodanh1";
    explicit Backdrop(tk::Program& app);
};

// The review menu `ontap`, holding the chosen practice set in `dethi`.
class ReviewMenu : public tk::Form {
public:
    static constexpr const char* kName = "ontap";
    explicit ReviewMenu(tk::Program& app);
};

// The exam's screens, the stand-ins and the small 20-slot sheets of small_sheet.h.
void registerAll(tk::Program& app);

// As the menu and the login do: the menu hidden, the backdrop shown, class, number and width
// written into the login, then the exam screen for them shown and the login hidden. The width
// is the text the menu measured.
exam::ExamScreen& openExam(tk::Program& app, const char* hangxe = "B", const std::string& width = "1024",
                           const std::string& number = "85");

// Ticks options of a slot as the code says ("" leaves it unticked), without the entry handlers.
void tickCode(exam::ExamScreen& sheet, int slot, const std::string& code);
// The first `right` slots answered by the key, the others unticked.
void answerRight(exam::ExamScreen& sheet, int right);
// Esc on the exam screen, then "Có".
void finishAndConfirm(tk::Program& app);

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
