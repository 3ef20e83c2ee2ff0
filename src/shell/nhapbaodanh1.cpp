#include "shell/nhapbaodanh1.h"

namespace shell {

const nhapbaodanh1::Backdrop nhapbaodanh1::k450{
    .form = {.caption = "CHUONG TRINH THI TRAC NGHIEM LAI XE  450", .back = tk::kSysHighlight, .maximized = true,
             .enabled = false},
    .picture = nullptr,
    .firstBox = "sobaodanh",
};

nhapbaodanh1::nhapbaodanh1(tk::Program& program, const Backdrop& backdrop)
    : Form(program, kName, backdrop.form, {}), firstBox_(backdrop.firstBox) {
    if (backdrop.picture) setPicture(backdrop.picture());
}

// The login is opened by name: each edition has a login dialog of its own.
void nhapbaodanh1::Form_Load() {
    tk::Form& login = app.form("nhapbaodanh");
    login.Show(this);
    login.ctl(firstBox_).SetFocus();
}

}  // namespace shell
