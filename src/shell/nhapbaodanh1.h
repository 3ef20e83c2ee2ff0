#pragma once
#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"

namespace shell {

// The backdrop that covers the desktop behind the login dialog and the exam screens.
class nhapbaodanh1 : public tk::Form {
public:
    static constexpr const char* kName = "nhapbaodanh1";
    // What the editions' backdrops do not share.
    struct Backdrop {
        tk::FormDesign form;
        tk::Picture (*picture)();  // nullptr: the plain background colour
        const char* firstBox;      // the login's box that takes the focus first
    };
    static const Backdrop k450;
    explicit nhapbaodanh1(tk::Program& app, const Backdrop& backdrop = k450);

    void Form_Load() override;

private:
    const char* firstBox_;
};

}  // namespace shell
