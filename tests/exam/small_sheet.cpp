/*
 * Defines the A1 rules and the fixed-set practice rules for small 20-slot sheets, builds a design
 * table for each, and registers the sheets with a program. Each design is filled once, on first
 * use, from the controls the sheet owns, a `text2` clock label holding the configured minutes, the
 * slot grid and the engine's mechanics for that configuration. SmallSheet gives every sheet the
 * same borderless frame and picture schedule and takes its rows and rules from the caller. "thiA1"
 * and "thiBA1" share the A1 rules and one design built from the `thiA1` built-in numbers;
 * "practiceSheet" uses the practice rules with the bare PracticeResult as its result dialog.
 */
#include "small_sheet.h"

#include "bank/answer_key.h"
#include "bank/exam_pools_a1.h"
#include "bank/practice_sets.h"
#include "exam/sheet_design.h"
#include "exam_a1/ketquathiA1.h"
#include "toolkit/values.h"

namespace examtest {

using tk::Design;
using tk::Kind;

namespace {

// One pass-mark row: 16 right answers, with no class given.
constexpr exam::PassMark kAnyClass16[] = {{nullptr, 16}};
// The practice set list comes from the A1 practice data, and the chosen set is read from the
// `dethi` control of `ontap`.
constexpr exam::FixedSets kA1Sets{&bank::practice::set_a1, "ontap", "dethi"};
// The retake road of the practice sheet leads back to `ontap`.
const exam::RoadBack kBackToReviewMenu{{}, "ontap", false};

// The two batches together list 2 through 20 once each; 1 is in neither.
constexpr int kBatch1[] = {2, 3, 4};
constexpr int kBatch2[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::span<const int> kBatches[] = {kBatch1, kBatch2};
constexpr exam::PictureSchedule kPictures{kBatches, 6};

// Ten rows per column and two column lefts, 80 and 1750, make the twenty slots; rows start at 600
// and step 650, so the tenth row's top is 600 + 9 × 650 = 6450.
const exam::SlotGrid kGrid{
    .rowsPerColumn = 10, .buttonLeft = {80, 1750}, .boxLeft = {120, 1750}, .firstTop = 600, .rowStep = 650,
    .buttonWidth = 465, .buttonHeight = 480, .buttonFont = 14.25, .buttonBack = 0x00FFFFC0,
    .boxWidth = 1500, .boxHeight = 470, .numberLeft = {495, 750, 1005, 1260}, .numberFont = 8.25,
    .tickLeft = {450, 720, 960, 1200}, .tickTop = 195, .tickWidth = 255, .tickHeight = 255,
    .picture = {30, 500, 8200, 6495}, .pictureExceptions = {}};

// `text1`, `thoat` and `thilai` sit inside `Picture2` index 1; `thilai` starts hidden, and `sobd`
// keeps the caption "sobaodanh" unless a login writes a number into it.
const Design kOwnControls[] = {
    {.name = "Picture2", .kind = Kind::PictureBox, .index = 1, .pos = {8325, 0, 3450, 8925}},
    {.name = "text1", .kind = Kind::Label, .pos = {2700, 0, 400, 375}, .caption = "00", .container = "Picture2",
     .containerIndex = 1},
    {.name = "thoat", .kind = Kind::Label, .pos = {405, 7470, 2595, 375}, .caption = "KẾT THÚC",
     .container = "Picture2", .containerIndex = 1},
    {.name = "thilai", .kind = Kind::CommandButton, .pos = {360, 7470, 2700, 420}, .caption = "THI LẠI",
     .visible = false, .container = "Picture2", .containerIndex = 1},
    {.name = "hangxethi", .kind = Kind::Label, .pos = {7425, 0, 495, 375}, .caption = "A"},
    {.name = "sobd", .kind = Kind::Label, .caption = "sobaodanh", .visible = false},
    {.name = "sode", .kind = Kind::Label, .caption = "1"},
    {.name = "nhancaudung", .kind = Kind::Label, .visible = false},
    {.name = "nhancausai", .kind = Kind::Label, .visible = false},
    {.name = "hopchon", .kind = Kind::CheckBox, .visible = false},
};

// Own controls, then the clock label, then the grid, then the mechanics; `text2` shows the minutes
// as text, so 15 gives "15", which with `text1`'s "00" reads 15:00.
void fill(exam::DesignTable& table, const exam::ExamConfig& config, std::span<const int> builtin) {
    for (const Design& row : kOwnControls) table.add(row);
    table.add({.name = "text2", .kind = Kind::Label, .pos = {1845, 0, 400, 375},
               .caption = table.keep(tk::CStr(config.sheet.minutes)), .container = "Picture2", .containerIndex = 1});
    exam::addSlots(table, kGrid, builtin);
    exam::addMechanics(table, config);
}

// Every small sheet gets the same borderless frame without a control box and with key preview on;
// only the name, rules and design rows differ.
class SmallSheet : public exam::ExamScreen {
public:
    SmallSheet(tk::Program& app, const char* name, const exam::ExamConfig& config, std::span<const tk::Design> rows)
        : ExamScreen(app, name, {.caption = name, .width = 11835, .height = 8355, .border = tk::Border::None,
                                 .controlBox = false, .keyPreview = true},
                     rows, config, kPictures) {}
};

// A form with a caption and no controls, so that the practice rules' result dialog name has a
// screen to open.
class PracticeResult : public tk::Form {
public:
    static constexpr const char* kName = "practiceResult";
    explicit PracticeResult(tk::Program& app) : Form(app, kName, {.caption = "result"}, {}) {}
};

}  // namespace

// The draw follows the A1 blueprint, digits tick options of their own slot, and the tick look
// stays for both keys and mouse; the result opens `ketquathiA1` with the A1 retake road.
const exam::ExamConfig kA1Rules{
    .sheet = {.slots = 20, .drawnBy = &bank::exam_a1::cautrucde(), .fixedSet = nullptr, .key = &bank::bangdapan,
              .minutes = 15},
    .opening = exam::Opening::focusMakesQuestion1Current,
    .entry = {.digits = exam::DigitsActOn::theirOwnSlot, .byKey = exam::TickLook::stays,
              .byMouse = exam::TickLook::stays},
    .finish = exam::Finish::atOnce(),
    .scoring = {.passMarks = kAnyClass16, .patterns = exam::AnswerPatterns::nine,
                .marking = exam::Marking::overTheEntryLooks, .order = exam::AfterScoring::marksThenResult},
    .result = {.dialog = "ketquathiA1", .figures = exam::kExamFigures, .retake = &exam_a1::kRoadBackA1},
};

// Differs from the A1 rules in three points: a fixed set instead of a draw, digits acting on the
// current slot, and a typed tick taking the marked look.
const exam::ExamConfig kPracticeRules{
    .sheet = {.slots = 20, .drawnBy = nullptr, .fixedSet = &kA1Sets, .key = &bank::bangdapan, .minutes = 15},
    .opening = exam::Opening::focusMakesQuestion1Current,
    .entry = {.digits = exam::DigitsActOn::theCurrentSlot, .byKey = exam::TickLook::followsTheTick,
              .byMouse = exam::TickLook::stays},
    .finish = exam::Finish::atOnce(),
    .scoring = {.passMarks = kAnyClass16, .patterns = exam::AnswerPatterns::nine,
                .marking = exam::Marking::overTheEntryLooks, .order = exam::AfterScoring::marksThenResult},
    .result = {.dialog = PracticeResult::kName, .figures = exam::kExamFigures, .retake = &kBackToReviewMenu},
};

namespace {

// The comma expression fills the static table on the first call only, since a static local is
// initialised once; later calls return the same rows, so `thiA1` and `thiBA1` share one table.
std::span<const tk::Design> a1Design() {
    static exam::DesignTable table;
    static const bool filled =
        (fill(table, kA1Rules, bank::exam_a1::builtin_numbers(bank::exam_a1::Layout::thiA1)), true);
    (void)filled;
    return table.rows();
}

// Filled once in the same way, from the built-in practice numbers for A1.
std::span<const tk::Design> practiceDesign() {
    static exam::DesignTable table;
    static const bool filled = (fill(table, kPracticeRules, bank::practice::builtin_numbers_a1()), true);
    (void)filled;
    return table.rows();
}

}  // namespace

// The lambda captures `name` by value; it points at a string literal, which lives for the whole
// program.
void registerSmallSheets(tk::Program& app) {
    for (const char* name : {"thiA1", "thiBA1"})
        app.registerScreen(name, [name](tk::Program& p) {
            return std::make_unique<SmallSheet>(p, name, kA1Rules, a1Design());
        });
    app.registerScreen("practiceSheet", [](tk::Program& p) {
        return std::make_unique<SmallSheet>(p, "practiceSheet", kPracticeRules, practiceDesign());
    });
    app.registerScreen<PracticeResult>();
    // The A1 result dialog is built from its `exam_a1` description, so the A1 rules' result name
    // finds a screen.
    app.registerScreen(exam_a1::kKetquathiA1.name,
                       [](tk::Program& p) { return std::make_unique<exam::ketquathi>(p, exam_a1::kKetquathiA1); });
}

}  // namespace examtest
