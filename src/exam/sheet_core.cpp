/*
 * Binds the named controls of an exam sheet and loads its questions. The constructor fills the
 * pool list boxes and wires the handlers. Form_Load then copies the candidate's details or the set
 * number, picks the question numbers (drawn from pools or taken from a fixed set), fills each
 * slot's key and option count, and loads the first picture. Slots run from 1 to slotCount, and
 * chiso keeps the list index used for each slot.
 */
#include "exam/sheet_core.h"

#include <vector>

#include "exam/key_fill.h"
#include "toolkit/values.h"

namespace exam {

tk::ControlArray numberedControls(const tk::Form& form, const std::string& prefix, int count) {
    std::vector<tk::Control*> items;
    for (int n = 1; n <= count; ++n) items.push_back(&form.ctl(prefix + tk::CStr(n)));
    return tk::ControlArray(std::move(items));
}

SheetCore::SheetCore(tk::Program& program, std::string screenName, const tk::FormDesign& form,
                     std::span<const tk::Design> controls, const ExamConfig& examConfig,
                     const PictureSchedule& pictures, const char* secondsLabel)
    : Form(program, std::move(screenName), form, controls),
      config(examConfig),
      slotCount(examConfig.sheet.slots),
      cau(numberedControls(*this, "cau", examConfig.sheet.slots)),
      hinh(arr("hinh")), DA1(arr("DA1")), sodapa(arr("sodapa")), traloi(arr("traloi")),
      dem(ctl("dem")), text1(ctl(secondsLabel)), text2(ctl("text2")), thoigian(ctl("thoigian")),
      hangxethi(ctl("hangxethi")), rightCount(ctl(examConfig.result.figures.count)),
      verdict(ctl(examConfig.result.figures.verdict)), thoat(ctl("thoat")), thilai(ctl("thilai")),
      Timer1(ctl("Timer1")), Timer3(ctl("Timer3")), pictures_(pictures) {
    // Each pool's hidden list box, which addMechanics names after the pool, gets the pool's item
    // texts in order, so list index i matches pool item i until drawing removes items.
    if (config.sheet.drawnBy)
        for (const bank::ExamPool& pool : config.sheet.drawnBy->pools) {
            tk::Control& list = ctl(std::string(pool.name));
            for (size_t i = 0; i < pool.items.size(); ++i) list.AddItem(bank::pool_item_text(pool, i));
        }
    thilai.Click = [this] { thilai_Click(); };
    ctl("napdeoto").Click = [this] { napdeoto_Click(); };
    ctl("tinhdiem").Click = [this] { tinhdiem_Click(); };
    Timer1.TimerTick = [this] { Timer1_Timer(); };
    Timer3.TimerTick = [this] { Timer3_Timer(); };
}

void SheetCore::Form_Load() {
    if (config.sheet.drawnBy) {
        tk::Form& login = app.form("nhapbaodanh");
        // Each step is skipped on its own failure, so a missing login field leaves sobd or
        // hangxethi with its design caption while the other step still runs.
        tk::skipOnError([&] { ctl("sobd").Caption = login.ctl("sobaodanh").Text(); },
                        [&] { hangxethi.Caption = login.ctl("hangxe").Caption; });
    } else {
        tk::skipOnError([&] {
            const FixedSets& sets = *config.sheet.fixedSet;
            ctl("sode").Caption = app.form(sets.screen).ctl(sets.box).Text();
        });
    }
    // The order matters because napdapan reads the numbers napdeoto_Click put in hinh, and
    // loadPicture(1) needs hinh[1].
    tk::skipOnError([&] { napdeoto_Click(); }, [&] { napdapan(); }, [&] { loadPicture(1); },
                    [&] { afterFirstPicture(); });
}

void SheetCore::napdeoto_Click() {
    if (config.sheet.drawnBy) drawFromPools();
    else loadFixedSet();
}

// Each statement is skipped on failure: an index equal to the pool's size names no item, so
// the slot keeps its built-in number and the pool keeps all its items.
void SheetCore::drawFromPools() {
    const bank::ExamBlueprint& blueprint = *config.sheet.drawnBy;
    for (const bank::DrawStep& step : blueprint.steps) {
        tk::Control& pool = ctl(std::string(blueprint.pool_of(step).name));
        tk::skipOnError([&] { app.Randomize(); });
        for (int k = step.first_slot; k <= step.last_slot; ++k) {
            tk::skipOnError([&] { chiso[k] = tk::CInt(app.Rnd() * step.count_for_slot(k)); },
                            [&] { hinh[k].Caption = tk::CStr(tk::CInt(pool.List(chiso[k]))); },
                            [&] {
                                // A grouped step removes the drawn item from the list box, so the
                                // same list entry is not drawn again for a later slot.
                                if (step.group) pool.RemoveItem(chiso[k]);
                            });
        }
    }
}

// A set number that is not a number fails the whole load; a set without an item for a slot
// leaves that slot its built-in number.
void SheetCore::loadFixedSet() {
    // The set is looked up by the number shown in sode. An empty set leaves every slot's design
    // number and its chiso untouched.
    std::span<const int> set = config.sheet.fixedSet->set(tk::CInt(ctl("sode").Caption));
    if (set.empty()) return;
    for (int i = 1; i <= slotCount; ++i) {
        // chiso holds the 0-based position in the set, so slot 1 uses item 0.
        chiso[i] = i - 1;
        if (static_cast<size_t>(i - 1) < set.size()) hinh[i].Caption = tk::CStr(set[static_cast<size_t>(i - 1)]);
    }
}

// The numbers are passed slot 1 first, and the result is read at i - 1 for slot i, so keyFill must
// give back one entry per slot.
void SheetCore::napdapan() {
    std::vector<std::string> numbers;
    for (int i = 1; i <= slotCount; ++i) numbers.push_back(hinh[i].Caption);
    std::vector<SlotKey> keys = keyFill(numbers, config.sheet.key, config.sheet.missingKeyRow);
    for (int i = 1; i <= slotCount; ++i) {
        DA1[i].Caption = keys[static_cast<size_t>(i - 1)].code;
        sodapa[i].Caption = keys[static_cast<size_t>(i - 1)].options;
    }
}

// For example, question number 57 loads "\image\57.jpg" into the slot kind's picture control.
void SheetCore::loadPicture(int slot) { picture(slot).LoadPicture("\\image\\" + hinh[slot].Caption + ".jpg"); }

}  // namespace exam
