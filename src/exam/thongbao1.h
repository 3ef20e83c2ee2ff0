#pragma once
#include "exam/screen_roads.h"
#include "toolkit/program.h"

namespace exam {

// The end-of-exam confirmation "Bạn muốn kết thúc thi phải không ?": "Có" scores the exam
// screen in use, "Không " goes back to it, and so does a close through its title bar where it
// has a close button. It has no key handling.
class thongbao1 : public tk::Form {
public:
    static constexpr const char* kName = "thongbao1";

    struct Variant {
        const char* name;
        ScreenPair exam;
        tk::Border border;
        int yesLeft, noLeft;
        bool backToFirstQuestion;  // "Không " makes question 1 current
        tk::Color back = tk::kSysButtonFace;
        bool closeButton = false;
    };
    static const Variant kB;

    thongbao1(tk::Program& app, const Variant& variant);

    tk::Control& Label1;
    tk::Control& Command1;
    tk::Control& Command2;

    void titleBarClose() override;  // as "Không "

private:
    void Command1_Click();
    void Command2_Click();

    const Variant& variant_;
};

}  // namespace exam
