#pragma once
#include "toolkit/form.h"
#include "toolkit/program.h"

namespace shell {

// A full-screen paper backdrop that takes no input. Nothing opens it.
class nen : public tk::Form {
public:
    static constexpr const char* kName = "nen";
    explicit nen(tk::Program& app);
};

}  // namespace shell
