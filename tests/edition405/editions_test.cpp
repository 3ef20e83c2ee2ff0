/*
 * Checks that registering one edition's screens leaves the other edition's screens out of reach.
 * After the 405 start screen is shown, asking for the shell's menu or login classes, or for names
 * only the other program has, throws, and no live form is of a shell class. The 450 program in
 * turn throws on the 405-only names yet still builds the shell menu.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "apps/VelomarOrvanne/edition450.h"
#include "edition405/register_screens.h"
#include "shell/chonde.h"
#include "shell/nhapbaodanh.h"
#include "toolkit/test_program.h"

namespace {

// Screens of the same name in both editions: each program creates only its own.
TEST(Editions, AScreenOfTheOtherEditionIsNeverCreated) {
    tk::TestProgram t;
    edition405::registerScreens(t.program);
    t.program.dispatch([&] { t.program.form(edition405::kStartScreen).Show(); });

    // The typed lookup throws std::logic_error, while the lookups below of names nothing
    // registered throw tk::Error instead.
    EXPECT_THROW(t.program.form<shell::chonde>(), std::logic_error) << "its own menu is another class";
    EXPECT_THROW(t.program.form<shell::nhapbaodanh>(), std::logic_error);
    EXPECT_THROW(t.program.form("thiA1"), tk::Error) << "no A1 exam in this edition";
    EXPECT_THROW(t.program.form("thuchanh2"), tk::Error);
    for (tk::Form* f : t.program.forms()) {
        EXPECT_EQ(dynamic_cast<shell::chonde*>(f), nullptr) << f->name;
        EXPECT_EQ(dynamic_cast<shell::nhapbaodanh*>(f), nullptr) << f->name;
    }
}

TEST(Editions, TheOtherProgramHasNoneOfThisEditionsOwnScreens) {
    tk::TestProgram t;
    edition450::registerScreens(t.program);
    for (const char* name : {"flash", "kiemtra", "hienketqua", "chodoi", "Form2"})
        EXPECT_THROW(t.program.form(name), tk::Error) << name;
    EXPECT_NO_THROW(t.program.form<shell::chonde>());
}

}  // namespace
