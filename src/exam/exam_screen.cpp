/*
 * Builds the tick-slot sheet on top of SheetCore. The constructor binds the control arrays of
 * every slot, and bindHandlers wires each question button, tick box and picture to its handler.
 * afterFirstPicture resets number colours and frames and hides the options a question lacks,
 * through datlaibang. tick and number map an option from 1 to 4 onto the matching array, and
 * review brings the sheet back live after scoring.
 */
#include "exam/exam_screen.h"

#include "toolkit/values.h"

namespace exam {

ExamScreen::ExamScreen(tk::Program& program, std::string screenName, const tk::FormDesign& form,
                       std::span<const tk::Design> controls, const ExamConfig& examConfig,
                       const PictureSchedule& pictures)
    : SheetCore(program, std::move(screenName), form, controls, examConfig, pictures, "text1"),
      fr1(arr("fr1")), c1a(arr("c1a")), c1b(arr("c1b")), c1c(arr("c1c")), c1d(arr("c1d")),
      na(arr("na")), nb(arr("nb")), nc(arr("nc")), nd(arr("nd")), anh(arr("anh")),
      Picture2(ctl("Picture2", 1)), soindex(ctl("soindex")), nhancausai(ctl("nhancausai")),
      nhancaudung(ctl("nhancaudung")), hopchon(ctl("hopchon")) {
    hopchon.Marked = true;
    bindHandlers();
}

void ExamScreen::bindHandlers() {
    for (int n = 1; n <= slotCount; ++n) {
        cau[n].GotFocus = [this, n] { cau_GotFocus(n); };
        cau[n].LostFocus = [this, n] { cau_LostFocus(n); };
        cau[n].KeyPress = [this, n](int& key) { cau_KeyPress(n, key); };
        for (int option = 1; option <= 4; ++option)
            tick(option, n).MouseDown = [this, option, n](int, int, double, double) { c1_MouseDown(option, n); };
    }
    Picture2.Click = [this] { Picture2_Click(); };
    // Moving over `Picture2` clears the hover highlight, such as the one on `thoat`.
    Picture2.MouseMove = [this](int, int, double, double) { hover_.reset(); };
    hover_.add(thoat, 0x000080FF, tk::kSysButtonFace);
    thoat.Click = [this] { requestFinish(); };
}

// The option must be 1 to 4; for example, option 3 picks `c1c`.
tk::Control& ExamScreen::tick(int option, int slot) const {
    const tk::ControlArray* boxes[] = {&c1a, &c1b, &c1c, &c1d};
    return (*boxes[option - 1])[slot];
}

tk::Control& ExamScreen::number(int option, int slot) const {
    const tk::ControlArray* labels[] = {&na, &nb, &nc, &nd};
    return (*labels[option - 1])[slot];
}

void ExamScreen::afterFirstPicture() {
    tk::skipOnError([&] { datlaibang(); }, [&] {
        if (config.opening == Opening::loadMakesQuestion1Current) cau_GotFocus(1);
    });
}

void ExamScreen::datlaibang() {
    for (int i = 1; i <= slotCount; ++i) {
        tk::skipOnError([&] {
            for (int option = 1; option <= 4; ++option) number(option, i).ForeColor = kNumberAfterReset;
            fr1[i].BackColor = kNotAnswered;
            // For example, an `sodapa` of 3 hides the box and label of option d, and 2 hides both
            // c and d; any other count keeps all four.
            double options = tk::Val(sodapa[i].Caption);
            if (options == 3) c1d[i].Visible = nd[i].Visible = false;
            if (options == 2) c1d[i].Visible = c1c[i].Visible = nc[i].Visible = nd[i].Visible = false;
        });
    }
}

// Review: the exam screen comes back live with the key marked, and "THI LẠI" over "KẾT THÚC".
void ExamScreen::review(tk::Form& resultDialog) {
    Show();
    // This undoes standAside, which disabled the sheet while it waited for confirmation and after
    // scoring.
    Enabled = true;
    // Focus goes to question 1 before the result dialog closes, so the review opens on the first
    // question.
    cau[1].SetFocus();
    app.close(resultDialog);
    thoat.Visible = true;
    thilai.Visible = true;
}

}  // namespace exam
