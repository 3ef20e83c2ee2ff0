#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace edition405 {

// An unfinished result screen that no road opens. It reports no exam: it has no source screen,
// so its counts stay empty, review only closes it and starting again goes to the menu.
class hienketqua : public tk::Form {
public:
    static constexpr const char* kName = "hienketqua";
    explicit hienketqua(tk::Program& app);

    tk::Control& Label1 = ctl("Label1");
    tk::Control& Label4 = ctl("Label4");
    tk::Control& CAUDUNG2 = ctl("CAUDUNG2");
    tk::Control& Label2 = ctl("Label2");
    tk::Control& daurot2 = ctl("daurot2");
    tk::Control& xemlai = ctl("xemlai");
    tk::Control& lamlai = ctl("lamlai");
    tk::Control& Command2 = ctl("Command2");

    void xemlai_Click();
    void lamlai_Click();
    void Command2_Click();
    void Form_KeyPress(int& key) override;
};

}  // namespace edition405
