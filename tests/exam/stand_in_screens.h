#pragma once
#include <string>

#include "exam/exam_screen.h"
#include "sheet_driver.h"
#include "toolkit/program.h"

// Stand-ins for the screens of other folders that the exam reads, shows and closes, with the
// controls it uses by name.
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

// The review menu `ontap`, holding the chosen practice set in `dethi` and the screen width in
// `chieux`.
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

// As the review menu does: the set and the width written into it, the menu hidden and the
// practice screen shown.
exam::ExamScreen& openPractice(tk::Program& app, const char* screen, const std::string& set,
                               const std::string& width = "1024");

// Esc on the exam screen, then "Có".
void finishAndConfirm(tk::Program& app);

}  // namespace examtest
