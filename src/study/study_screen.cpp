/*
 * Builds a study screen from a shared design table and a configuration, and runs its opening and
 * its way back. The constructor gathers the answer boxes and their numbers as one-based arrays,
 * finds the controls only some screens have, installs the design pictures and binds every handler.
 * Form_Load then runs the opening as a chain of steps, each skipped alone if it fails: start
 * position, question number through the chosen order, key row, first song, picture and clock. The
 * order in use is found by matching each ModeOrder's mode against the tailieuon caption of the
 * "ontap" form, so orderOf, ringOf and mapPosition all read that form.
 */
#include "study/study_screen.h"

#include <vector>

#include "bank/answer_key.h"
#include "shell/chonde.h"
#include "study/start_position.h"

namespace study {
namespace {

// Collects prefix1 to prefix4 in number order and skips numbers the design lacks; with only
// traloib1 and traloib2 present, the array holds two elements, indexed 1 and 2.
tk::ControlArray present(const tk::Form& form, const char* prefix) {
    std::vector<tk::Control*> items;
    for (int n = 1; n <= 4; ++n)
        for (const auto& c : form.controls())
            if (c->name == prefix + tk::CStr(n)) items.push_back(c.get());
    return tk::ControlArray(std::move(items));
}

}  // namespace

StudyScreen::StudyScreen(tk::Program& program, const char* screenName, const tk::FormDesign& form,
                         std::span<const tk::Design> controls, std::span<const DesignPicture> pictures,
                         const StudyConfig& studyConfig)
    : Form(program, screenName, form, controls),
      config(studyConfig),
      traloib(present(*this, "traloib")),
      tl(present(*this, "tl")),
      dongho(optional("dongho")),
      Label8(optional("Label8")),
      meoluat(optional("meoluat")) {
    // Runs after the base Form has built the controls, so each named control exists to receive its
    // picture.
    for (const DesignPicture& p : pictures) ctl(p.control).setPicture(p.picture());
    bindHandlers();
}

// Returns nullptr for a control this screen's design lacks, and callers test for that before use.
tk::Control* StudyScreen::optional(const char* controlName) const {
    for (const auto& c : controls())
        if (c->name == controlName) return c.get();
    return nullptr;
}

void StudyScreen::bindHandlers() {
    nutlui.Click = [this] { nutlui_Click(); };
    nuttien.Click = [this] { nuttien_Click(); };
    tinhdiem.Click = [this] { tinhdiem_Click(); };
    tinhdiem.KeyDown = [this](int& key, int shift) { tinhdiem_KeyDown(key, shift); };
    tinhdiem.GotFocus = [this] { tinhdiem.BackColor = kLit; };
    tinhdiem.LostFocus = [this] { tinhdiem.BackColor = kCheckWithoutFocus; };
    thilai.Click = [this] { thilai_Click(); };
    thoat.Click = [this] { thoat_Click(); };
    Timer1.TimerTick = [this] { Timer1_Timer(); };
    chaychu.TimerTick = [this] { chaychu_Timer(); };
    // One handler per present box, capturing its one-based number.
    for (int box = 1; box <= traloib.count(); ++box) traloib[box].Click = [this, box] { traloib_Click(box); };

    nutlui.MouseMove = [this](int, int, double, double) { showArrows("\\image\\lui1b.BMP", nullptr); };
    nuttien.MouseMove = [this](int, int, double, double) { showArrows(nullptr, "\\image\\tien1b.BMP"); };
    // The buttons light through mausang, which Form_MouseMove resets. The boxes do too where the
    // background resets them; elsewhere a lit box stays lit until the answer area is cleared.
    for (tk::Control* button : {&tinhdiem, &thilai, &thoat}) mausang.add(*button, kLit, kButtonRest);
    for (tk::Control* box : traloib) {
        if (config.background == Background::ResetsTheBoxes) mausang.add(*box, kLit, kBoxNeutral);
        else box->MouseMove = [box](int, int, double, double) { box->BackColor = kLit; };
    }
}

// The opening: every step that fails is skipped.
void StudyScreen::Form_Load() {
    // The order matters: takeStart fills cautheosach before mapPosition, mapPosition fills
    // nhancauso before the key row and the picture, pickFirstSong fills napnhac before
    // dsnhac_Click, and fitBoxesToOptionCount needs sodapa.
    tk::skipOnError([&] { takeStart(); },
                    [&] { mapPosition(config.openingOrder); },
                    [&] { napdapanhoc(); },
                    [&] { pickFirstSong(); },
                    [&] { showQuestionPicture(); },
                    [&] { dsnhac_Click(); },
                    [&] { tongdiem.Caption = "0"; },
                    [&] { showTimeOfDay(); },
                    [&] { nhanhd1.Visible = nhanhd2.Visible = true; },
                    [&] { app.form("ontap").Hide(); },
                    [&] { if (dongho) dongho->setMovie(app.programFolder() + "\\image\\DONGHO.SWF"); },
                    [&] { fitBoxesToOptionCount(); });
}

// The review menu is read by name, as each edition has its own.
void StudyScreen::takeStart() {
    // Screens set to start at the first position ignore the menu's typed start.
    if (config.start == Start::AtFirstPosition) {
        cautheosach.Caption = "1";
        return;
    }
    // The typed start is checked against the position count of the opening order the menu's mode
    // selects.
    cautheosach.Caption = openedPosition(app.form("ontap").ctl("socauhoi").Text(), ringOf(config.openingOrder));
}

// The first entry whose mode is null or equals the menu's mode wins, so a null-mode entry placed
// first matches every mode; it returns nullptr when none match.
const ModeOrder* StudyScreen::orderOf(std::span<const ModeOrder> orders) const {
    for (const ModeOrder& o : orders)
        if (!o.mode || app.form("ontap").ctl("tailieuon").Caption == o.mode) return &o;
    return nullptr;
}

// With no match, the first order's size is used, so orders must not be empty.
int StudyScreen::ringOf(std::span<const ModeOrder> orders) const {
    const ModeOrder* chosen = orderOf(orders);
    return (chosen ? chosen->order : orders.front().order)->positions;
}

// An order without a row for the position leaves the question number empty; a mode that
// selects no order maps nothing.
void StudyScreen::mapPosition(std::span<const ModeOrder> orders) {
    const ModeOrder* chosen = orderOf(orders);
    if (!chosen) return;
    // An order may carry a colour for tailieu, showing which order is in use.
    if (chosen->tailieu) tailieu.BackColor = *chosen->tailieu;
    int position = tk::CInt(cautheosach.Caption);
    // Without a mapping the position is the question number; position 7 shows question 7.
    if (!chosen->order->question) {
        nhancauso.Caption = tk::CStr(position);
        return;
    }
    std::optional<int> question = chosen->order->question(position);
    nhancauso.Caption = question ? tk::CStr(*question) : "";
}

// Nothing of an earlier question carries over: a number without a row empties both labels.
void StudyScreen::napdapanhoc() {
    // A non-numeric nhancauso makes CInt throw inside the skipped step, which leaves both labels
    // as cleared here.
    dapanhoc.Caption = "";
    sodapa.Caption = "";
    tk::skipOnError([&] {
        if (std::optional<bank::KeyEntry> row = config.key(tk::CInt(nhancauso.Caption))) {
            dapanhoc.Caption = std::string(row->code);
            sodapa.Caption = tk::CStr(row->options);
        }
    });
}

void StudyScreen::thilai_Click() { takeRoad(config.back); }

void StudyScreen::thoat_Click() { app.end(); }

// The screen closes first; the rest of the road still runs.
void StudyScreen::takeRoad(const RoadBack& road) {
    // The road's flags then decide whether the review menu also closes, and whether to go back
    // through the shell's menu or show chonde.
    Close();
    if (road.closesReviewMenu) app.close("ontap");
    if (road.restartsAdvert) shell::backToMenu(app);
    else app.form("chonde").Show();
}

}  // namespace study
