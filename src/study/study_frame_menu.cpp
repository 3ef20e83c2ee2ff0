/*
 * Runs the study frame of a review menu. The two order buttons write mode "1" or "2" into
 * tailieuon and light only the chosen one. The fixed starts and the study button write a position
 * into socauhoi and show frhoc. Hovering lights an option and shows a hint label until a move over
 * banghoc, or restStudyFrame, puts everything back at rest. The back picture's hover, press and
 * release go through the FramedButton built over imgve and the four lines, and starts_ gives the
 * fixed starts and the bound for a typed one.
 */
#include "study/study_frame_menu.h"

#include "shell/design_pictures.h"
#include "study/start_position.h"

namespace study {

namespace {

// Lit back and text colours for a hovered button; the rest pair is what banghoc's hover puts back.
constexpr tk::Color kLit = 0x00C0FFFF;
constexpr tk::Color kLitText = 0x00000040;
constexpr tk::Color kRest = 0x00E0E0E0;
constexpr tk::Color kRestText = 0x00400000;

}  // namespace

StudyFrameMenu::StudyFrameMenu(tk::Program& program, const char* name, const tk::FormDesign& design,
                               std::span<const tk::Design> controls, StudyStarts starts)
    : Form(program, name, design, controls), starts_(starts) {
    // The back arrow comes from the design pictures, not from a file.
    imgve.setPicture(shell::pictures::greenBackArrow());
    sachcuc.Click = [this] { sachcuc_Click(); };
    tailieu.Click = [this] { tailieu_Click(); };
    luat.Click = [this] { luat_Click(); };
    bienbao.Click = [this] { bienbao_Click(); };
    sahinh.Click = [this] { sahinh_Click(); };
    hoc.Click = [this] { hoc_Click(); };

    // Each lambda captures its own option, so one handler serves all three.
    for (tk::Control* option : {&luat, &bienbao, &sahinh})
        option->MouseMove = [this, option](int, int, double, double) { startOption_MouseMove(*option); };
    hoc.MouseMove = [this](int, int, double, double) { hoc_MouseMove(); };
    banghoc.MouseMove = [this](int, int, double, double) { banghoc_MouseMove(); };
    imgve.MouseMove = [this](int, int, double, double) { imgve_MouseMove(); };
    // Press and release only change the frame's look; no road back is taken here.
    imgve.MouseDown = [this](int, int, double, double) { back.press(); };
    imgve.MouseUp = [this](int, int, double, double) { back.release(); };
}

// Enter studies from the typed position and still goes on to the focused control.
void StudyFrameMenu::Form_KeyPress(int& key) {
    if (key == tk::kKeyReturn) hoc_Click();
}

// Focus goes to the typed start, so the next key typed or Enter lands there.
void StudyFrameMenu::chooseOrder(const char* mode, tk::Control& chosen, tk::Control& other) {
    tailieuon.Caption = mode;
    socauhoi.SetFocus();
    chosen.BackColor = kLit;
    other.BackColor = tk::kSysButtonFace;
}

void StudyFrameMenu::sachcuc_Click() { chooseOrder("1", sachcuc, tailieu); }
void StudyFrameMenu::tailieu_Click() { chooseOrder("2", tailieu, sachcuc); }

// The fixed starts are positions in the chosen order, not question numbers.
void StudyFrameMenu::studyFrom(const char* position) {
    socauhoi.setText(position);
    app.form("frhoc").Show();
}

void StudyFrameMenu::luat_Click() { studyFrom("1"); }
void StudyFrameMenu::bienbao_Click() { studyFrom(starts_.signs); }
void StudyFrameMenu::sahinh_Click() { studyFrom(starts_.situations); }

// A start that names no position of the bank is shown as the position 1 it opens.
void StudyFrameMenu::hoc_Click() {
    // Each step runs even if the one before it fails, so frhoc still opens when the check throws.
    tk::skipOnError([&] { if (!startNamesAPosition(socauhoi.Text(), starts_.positions)) socauhoi.setText("1"); },
                    [&] { app.form("frhoc").Show(); });
}

void StudyFrameMenu::startOption_MouseMove(tk::Control& option) {
    option.BackColor = kLit;
    option.ForeColor = kLitText;
    nhanhoc2.Visible = true;
}

void StudyFrameMenu::hoc_MouseMove() {
    nhanhoc.Visible = true;
    hoc.BackColor = kLit;
}

void StudyFrameMenu::banghoc_MouseMove() {
    // Undoes every hover at once: hints hidden, buttons back to rest, option text restored.
    nhanhoc.Visible = nhanhoc2.Visible = nhanthi.Visible = false;
    for (tk::Control* c : {&sahinh, &bienbao, &luat, &hoc}) c->BackColor = kRest;
    for (tk::Control* c : {&sahinh, &bienbao, &luat}) c->ForeColor = kRestText;
}

void StudyFrameMenu::imgve_MouseMove() {
    back.lay();
    nhanve.Visible = true;
}

// The start options keep their text colour here; only the study frame restores it.
void StudyFrameMenu::restStudyFrame() {
    // Unlike banghoc's hover, this also hides nhanve and the back frame.
    back.hide();
    nhanhoc.Visible = nhanhoc2.Visible = nhanthi.Visible = nhanve.Visible = false;
    for (tk::Control* c : {&sahinh, &bienbao, &luat, &hoc}) c->BackColor = kRest;
}

}  // namespace study
