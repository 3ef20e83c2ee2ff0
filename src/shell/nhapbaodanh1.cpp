#include "shell/nhapbaodanh1.h"

#include "shell/nhapbaodanh.h"

namespace shell {

namespace {

const tk::FormDesign kForm{.caption = "CHUONG TRINH THI TRAC NGHIEM LAI XE  450", .back = tk::kSysHighlight,
                           .maximized = true, .enabled = false};

}  // namespace

nhapbaodanh1::nhapbaodanh1(tk::Program& program) : Form(program, kName, kForm, {}) {}

void nhapbaodanh1::Form_Load() {
    nhapbaodanh& login = app.form<nhapbaodanh>();
    login.Show(this);
    login.sobaodanh.SetFocus();
}

}  // namespace shell
