/*
 * Declares the procedures page, which can be built from any Page. Every control reference is
 * looked up by name during construction, so each edition's table must contain controls with all of
 * these names.
 */
#pragma once
#include <span>

#include "shell/menu_road.h"
#include "toolkit/form.h"
#include "toolkit/hover.h"
#include "toolkit/program.h"

namespace shell {

// The registration-procedures page: conditions, documents and where to register.
class thutuc : public tk::Form {
public:
    static constexpr const char* kName = "thutuc";
    // The editions' pages share their controls' names and handlers; texts and places differ.
    struct Page {
        tk::FormDesign form;
        // A non-owning view: the Design array must still exist while the form is constructed. The
        // 450 table is a file-level constant.
        std::span<const tk::Design> controls;
        MenuRoad back;
    };
    explicit thutuc(tk::Program& app);
    // Unlike this overload, the one without a Page also loads the school map into Image1.
    thutuc(tk::Program& app, const Page& page);

    tk::Control& Picture1 = ctl("Picture1");
    tk::Control& Cmdthutuc = ctl("Cmdthutuc");
    tk::Control& Cmdthoat = ctl("Cmdthoat");
    tk::Control& Shape1 = ctl("Shape1");
    tk::Control& Label41 = ctl("Label41");
    tk::Control& Label56 = ctl("Label56");
    tk::Control& Label57 = ctl("Label57");
    tk::Control& Label4 = ctl("Label4");
    tk::Control& Fthutuc = ctl("Fthutuc");
    tk::Control& Label52 = ctl("Label52");
    tk::Control& Label51 = ctl("Label51");
    tk::Control& Label50 = ctl("Label50");
    tk::Control& Label49 = ctl("Label49");
    tk::Control& Label48 = ctl("Label48");
    tk::Control& Label47 = ctl("Label47");
    tk::Control& Label46 = ctl("Label46");
    tk::Control& Label43 = ctl("Label43");
    tk::Control& Label2 = ctl("Label2");
    tk::Control& Label1 = ctl("Label1");

    void Cmdthutuc_Click();
    void Cmdthoat_Click();

private:
    // A copy of Page::back, so the Page itself need not outlive the form.
    MenuRoad back_;
    tk::Hover mausang;
};

}  // namespace shell
