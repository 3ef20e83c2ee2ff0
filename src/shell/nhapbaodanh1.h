#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace shell {

// The backdrop that covers the desktop behind the login dialog and the exam screens.
class nhapbaodanh1 : public tk::Form {
public:
    static constexpr const char* kName = "nhapbaodanh1";
    explicit nhapbaodanh1(tk::Program& app);

    void Form_Load() override;
};

}  // namespace shell
