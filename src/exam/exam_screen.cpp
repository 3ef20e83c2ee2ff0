#include "exam/exam_screen.h"

#include <vector>

#include "exam/key_fill.h"
#include "toolkit/values.h"

namespace exam {
namespace {

tk::ControlArray buttons(const tk::Form& form, int slotCount) {
    std::vector<tk::Control*> items;
    for (int n = 1; n <= slotCount; ++n) items.push_back(&form.ctl("cau" + tk::CStr(n)));
    return tk::ControlArray(std::move(items));
}

}  // namespace

ExamScreen::ExamScreen(tk::Program& program, std::string screenName, const tk::FormDesign& form,
                       std::span<const tk::Design> controls, const ExamConfig& examConfig,
                       const PictureSchedule& pictures)
    : Form(program, std::move(screenName), form, controls),
      config(examConfig),
      slotCount(examConfig.sheet.slots),
      cau(buttons(*this, examConfig.sheet.slots)),
      fr1(arr("fr1")), c1a(arr("c1a")), c1b(arr("c1b")), c1c(arr("c1c")), c1d(arr("c1d")),
      na(arr("na")), nb(arr("nb")), nc(arr("nc")), nd(arr("nd")), anh(arr("anh")),
      hinh(arr("hinh")), DA1(arr("DA1")), sodapa(arr("sodapa")), traloi(arr("traloi")),
      Picture2(ctl("Picture2", 1)), soindex(ctl("soindex")), dem(ctl("dem")), text1(ctl("text1")),
      text2(ctl("text2")), thoigian(ctl("thoigian")), hangxethi(ctl("hangxethi")),
      rightCount(ctl(examConfig.result.figures.count)), verdict(ctl(examConfig.result.figures.verdict)), thoat(ctl("thoat")), thilai(ctl("thilai")),
      nhancausai(ctl("nhancausai")), nhancaudung(ctl("nhancaudung")), hopchon(ctl("hopchon")),
      Timer1(ctl("Timer1")), Timer3(ctl("Timer3")), pictures_(pictures) {
    if (config.sheet.drawnBy)
        for (const bank::ExamPool& pool : config.sheet.drawnBy->pools) {
            tk::Control& list = ctl(std::string(pool.name));
            for (size_t i = 0; i < pool.items.size(); ++i) list.AddItem(bank::pool_item_text(pool, i));
        }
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
    Picture2.MouseMove = [this](int, int, double, double) { hover_.reset(); };
    hover_.add(thoat, 0x000080FF, tk::kSysButtonFace);
    thoat.Click = [this] { thoat_Click(); };
    thilai.Click = [this] { thilai_Click(); };
    ctl("napdeoto").Click = [this] { napdeoto_Click(); };
    ctl("tinhdiem").Click = [this] { tinhdiem_Click(); };
    Timer1.TimerTick = [this] { Timer1_Timer(); };
    Timer3.TimerTick = [this] { Timer3_Timer(); };
}

tk::Control& ExamScreen::tick(int option, int slot) const {
    const tk::ControlArray* boxes[] = {&c1a, &c1b, &c1c, &c1d};
    return (*boxes[option - 1])[slot];
}

tk::Control& ExamScreen::number(int option, int slot) const {
    const tk::ControlArray* labels[] = {&na, &nb, &nc, &nd};
    return (*labels[option - 1])[slot];
}

tk::Form& ExamScreen::login() { return app.form("nhapbaodanh"); }

void ExamScreen::Form_Load() {
    if (config.sheet.drawnBy) {
        tk::skipOnError([&] { ctl("sobd").Caption = login().ctl("sobaodanh").Text(); },
                        [&] { hangxethi.Caption = login().ctl("hangxe").Caption; });
    } else {
        tk::skipOnError([&] {
            const FixedSets& sets = *config.sheet.fixedSet;
            ctl("sode").Caption = app.form(sets.screen).ctl(sets.box).Text();
        });
    }
    tk::skipOnError([&] { napdeoto_Click(); }, [&] { napdapan(); }, [&] { loadPicture(1); },
                    [&] { datlaibang(); }, [&] {
                        if (config.opening == Opening::loadMakesQuestion1Current) cau_GotFocus(1);
                    });
}

void ExamScreen::napdeoto_Click() {
    if (config.sheet.drawnBy) drawFromPools();
    else loadFixedSet();
}

// Each statement is skipped on failure: an index equal to the pool's size names no item, so
// the slot keeps its built-in number and the pool keeps all its items.
void ExamScreen::drawFromPools() {
    const bank::ExamBlueprint& blueprint = *config.sheet.drawnBy;
    for (const bank::DrawStep& step : blueprint.steps) {
        tk::Control& pool = ctl(std::string(blueprint.pool_of(step).name));
        tk::skipOnError([&] { app.Randomize(); });
        for (int k = step.first_slot; k <= step.last_slot; ++k) {
            tk::skipOnError([&] { chiso[k] = tk::CInt(app.Rnd() * step.count_for_slot(k)); },
                            [&] { hinh[k].Caption = tk::CStr(tk::CInt(pool.List(chiso[k]))); },
                            [&] {
                                if (step.group) pool.RemoveItem(chiso[k]);
                            });
        }
    }
}

// A set number that is not a number fails the whole load; a set without an item for a slot
// leaves that slot its built-in number.
void ExamScreen::loadFixedSet() {
    std::span<const int> set = config.sheet.fixedSet->set(tk::CInt(ctl("sode").Caption));
    if (set.empty()) return;
    for (int i = 1; i <= slotCount; ++i) {
        chiso[i] = i - 1;
        if (static_cast<size_t>(i - 1) < set.size()) hinh[i].Caption = tk::CStr(set[static_cast<size_t>(i - 1)]);
    }
}

void ExamScreen::napdapan() {
    std::vector<std::string> numbers;
    for (int i = 1; i <= slotCount; ++i) numbers.push_back(hinh[i].Caption);
    std::vector<SlotKey> keys = keyFill(numbers, config.sheet.key);
    for (int i = 1; i <= slotCount; ++i) {
        DA1[i].Caption = keys[static_cast<size_t>(i - 1)].code;
        sodapa[i].Caption = keys[static_cast<size_t>(i - 1)].options;
    }
}

void ExamScreen::datlaibang() {
    for (int i = 1; i <= slotCount; ++i) {
        tk::skipOnError([&] {
            for (int option = 1; option <= 4; ++option) number(option, i).ForeColor = kNumberAfterReset;
            fr1[i].BackColor = kNotAnswered;
            double options = tk::Val(sodapa[i].Caption);
            if (options == 3) c1d[i].Visible = nd[i].Visible = false;
            if (options == 2) c1d[i].Visible = c1c[i].Visible = nc[i].Visible = nd[i].Visible = false;
        });
    }
}

void ExamScreen::loadPicture(int slot) { anh[slot].LoadPicture("\\image\\" + hinh[slot].Caption + ".jpg"); }

}  // namespace exam
