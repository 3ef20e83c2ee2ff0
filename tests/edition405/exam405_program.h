#pragma once
#include <string>
#include <vector>

#include "exam/digit_sheet.h"
#include "exam/ketquathi.h"
#include "toolkit/test_program.h"

// The exam and practice screens of the 405-question edition with stand-ins for the screens of
// the program's shell that they read, show and close, driven as a candidate would.
namespace exam405test {

// The menu `chonde`: this edition's menu restarts its advertisement whenever it becomes active.
class Menu : public tk::Form {
public:
    static constexpr const char* kName = "chonde";
    explicit Menu(tk::Program& app);
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

// The login `nhapbaodanh` with the number typed and the class the menu wrote.
class Login : public tk::Form {
public:
    static constexpr const char* kName = "nhapbaodanh";
    explicit Login(tk::Program& app);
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

void registerScreens(tk::Program& app);

// As the menu, the login and its confirmation do: the menu hidden, the backdrop shown, class
// and number written into the login, the login hidden and the exam screen shown.
exam::DigitSheet& openExam(tk::Program& app, const char* hangxe = "B", const std::string& number = "85");

// As the review menu does: the set number written into `ontap.dethi`, the practice screen
// shown and the review menu hidden.
exam::DigitSheet& openPractice(tk::Program& app, const std::string& set);

// The slot's button clicked and the digit typed on it.
void answer(tk::Program& app, exam::DigitSheet& sheet, int slot, char digit);
// The first `right` slots answered by the key, the others with a wrong digit the slot accepts.
void answerRight(tk::Program& app, exam::DigitSheet& sheet, int right);

// Esc on the sheet, then "Có" in its confirmation.
void finishAndConfirm(tk::Program& app, const char* confirmation = "thongbao1");

exam::ketquathi& result(tk::Program& app, const char* name = "ketquathi");

// The question numbers of a sheet, slot 1 first.
std::vector<int> questions(const exam::DigitSheet& sheet);

}  // namespace exam405test
