// The 405-question exam sheet as it loads: class and number, the draw by its blueprint with
// pinned generators, the key fill and the staged pictures.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "bank/answer_key_405.h"
#include "bank/exam_pools_405.h"
#include "exam405_program.h"
#include "sheet_driver.h"
#include "toolkit/values.h"

namespace {

using Numbers = std::vector<int>;
using exam405test::questions;

struct Exam405Sheet : ::testing::Test {
    tk::TestProgram t;
    tk::Program& app = t.program;
    Exam405Sheet() { exam405test::registerScreens(app); }
    // Installs the generator, closes any open exam and opens a fresh one, so its load draws with
    // that generator. It returns the 30 numbers in slot order.
    Numbers drawWith(std::function<double()> rnd) {
        t.machine.rnd = std::move(rnd);
        app.dispatch([&] { app.close("thi"); });
        return questions(exam405test::openExam(app));
    }
};

// Counts from first to last inclusive by step, downward when step is negative: run(121, 117, -1)
// gives 121, 120, 119, 118, 117.
Numbers run(int first, int last, int step = 1) {
    Numbers out;
    for (int q = first; step > 0 ? q <= last : q >= last; q += step) out.push_back(q);
    return out;
}

Numbers join(std::initializer_list<Numbers> parts) {
    Numbers out;
    for (const Numbers& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(Exam405Sheet, LoadCopiesClassAndNumberAndOpensOnQuestionOne) {
    exam::DigitSheet& sheet = exam405test::openExam(app, "C", "4711");
    EXPECT_EQ(sheet.ctl("sobd").Caption, "4711");
    EXPECT_EQ(sheet.hangxethi.Caption, "C");
    EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[1]);
    // A fresh exam starts its countdown at 20:00.
    EXPECT_EQ(sheet.text2.Caption + ":" + sheet.text1.Caption, "20:00");
    EXPECT_EQ(t.machine.reseeds, 7) << "each of the seven draw procedures reseeds once";
    for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(sheet.cau[slot].Caption, "Câu " + tk::CStr(slot));
}

// Pinned at 0 every procedure takes its pool's first items; pinned high, every pool whose count
// equals its procedure's count leaves its first slot the built-in number (six of them), and
// `bode1b`, drawn with one less, never does.
TEST_F(Exam405Sheet, TheDrawWithPinnedGenerators) {
    // With rnd 0 the sheet holds 3 + 7 + 2 + 10 + 8 = 30 numbers.
    EXPECT_EQ(drawWith([] { return 0.0; }),
              join({{1, 2, 122}, run(22, 28), {136, 176}, run(226, 235), run(326, 333)}));
    EXPECT_EQ(drawWith([] { return 0.999; }),
              join({{2, 21, 124, 135, 134}, run(121, 117, -1), {160, 202, 266}, run(325, 317, -1), {366},
                    run(405, 399, -1)}));
}

TEST_F(Exam405Sheet, NumbersAreWrittenWithoutLeadingZeros) {
    exam::DigitSheet& sheet = exam405test::openExam(app);
    t.machine.rnd = [] { return 0.2; };
    app.dispatch([&] { app.close(sheet); });
    exam::DigitSheet& again = exam405test::openExam(app);
    // The slot shows "5", while the list box keeps its zero-padded strings with "01" first.
    EXPECT_EQ(again.hinh[1].Caption, "5") << "item \"05\" of the first pool";
    EXPECT_EQ(again.ctl("bode1a").ListCount(), 19);
    EXPECT_EQ(again.ctl("bode1a").List(0), "01");
}

// A sequence of draws that takes index 88 (the first 110) for slot 4 and again for slot 5.
TEST_F(Exam405Sheet, QuestionHundredTenCanFillTwoSlots) {
    // The first three calls return 0. The fourth and fifth are 88 over the count left, 102 and
    // then 101, so the same index comes up although one item went before the fifth call.
    const std::vector<double> draws{0, 0, 0, 88.0 / 102, 88.0 / 101};
    size_t call = 0;
    Numbers sheet = drawWith([&] { return call < draws.size() ? draws[call++] : 0.0; });
    EXPECT_EQ(sheet[3], 110);
    EXPECT_EQ(sheet[4], 110);
}

// What a pool's list box lost is what its slots drew; every other slot kept its built-in number.
TEST_F(Exam405Sheet, EverySlotFromItsPoolOrItsBuiltInNumberAtMostOncePerPool) {
    const bank::ExamBlueprint& bp = bank::exam_405::cautrucde();
    const auto builtin = bank::exam_405::builtin_numbers();
    std::mt19937 generator(405);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    int builtinsKept = 0;
    for (int sheetNo = 0; sheetNo < 150; ++sheetNo) {
        Numbers sheet = drawWith([&] { return uniform(generator); });
        auto& exam = dynamic_cast<exam::DigitSheet&>(app.form("thi"));
        for (const bank::DrawStep& step : bp.steps) {
            const bank::ExamPool& pool = bp.pool_of(step);
            // Starts from the whole pool and strikes every item still in its list box, leaving
            // exactly what the draw removed.
            std::multiset<int> removed(pool.items.begin(), pool.items.end());
            const tk::Control& list = exam.ctl(std::string(pool.name));
            for (int i = 0; i < list.ListCount(); ++i) removed.erase(removed.find(tk::CInt(list.List(i))));
            // Slots away from their built-in number drew; a slot at it drew only if its number went.
            int kept = 0;
            // Slots away from their built-in number are matched first, so they claim removed items
            // before any built-in slot can.
            for (bool atBuiltin : {false, true})
                for (int slot = step.first_slot; slot <= step.last_slot; ++slot) {
                    const int q = sheet[static_cast<size_t>(slot - 1)];
                    if ((q == builtin[static_cast<size_t>(slot - 1)]) != atBuiltin) continue;
                    auto it = removed.find(q);
                    if (it != removed.end()) removed.erase(it);
                    else if (atBuiltin) ++kept;
                    else ADD_FAILURE() << step.procedure << " slot " << slot << " holds " << q;
                }
            EXPECT_TRUE(removed.empty()) << step.procedure;
            // At most one slot per step may keep its built-in number without having drawn it.
            EXPECT_LE(kept, 1) << step.procedure;
            builtinsKept += kept;
        }
    }
    EXPECT_GT(builtinsKept, 0) << "some draws fell past the end of their pool";
}

TEST_F(Exam405Sheet, KeyFillGivesEachSlotItsDigitAndOptionCount) {
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    drawWith([&] { return uniform(generator); });
    auto& sheet = dynamic_cast<exam::DigitSheet&>(app.form("thi"));
    for (int slot = 1; slot <= 30; ++slot) {
        // Each drawn question is looked up in the answer key. DA1 holds its digit and sodapa its
        // option count, and the key stays hidden.
        auto row = bank::bangdapan405(tk::CInt(sheet.hinh[slot].Caption));
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(sheet.DA1[slot].Caption, tk::CStr(row->option)) << slot;
        EXPECT_EQ(sheet.sodapa[slot].Caption, tk::CStr(row->options)) << slot;
        EXPECT_FALSE(sheet.DA1[slot].Visible);
    }
}

using Slots = std::set<int>;

Slots loaded(const exam::DigitSheet& sheet) {
    Slots out;
    for (int slot = 1; slot <= 30; ++slot)
        if (sheet.Image[slot].picture()) out.insert(slot);
    return out;
}

// Pinned at 0 the sheet is known; the picture of slot 20 (question 233) is missing.
TEST(Exam405Pictures, SevenBatchesThenTheLoadingStopsAndAMissingPictureIsSkipped) {
    // This is the sheet drawn at rnd 0, as in TheDrawWithPinnedGenerators, with question 233 in
    // slot 20.
    Numbers sheet = join({{1, 2, 122}, run(22, 28), {136, 176}, run(226, 235), run(326, 333)});
    Numbers onDisk;
    for (int q : sheet)
        if (q != 233) onDisk.push_back(q);
    examtest::PictureFolder folder(onDisk);
    tk::TestProgram t(folder.path());
    exam405test::registerScreens(t.program);
    t.machine.rnd = [] { return 0.0; };
    exam::DigitSheet& exam = exam405test::openExam(t.program);
    const std::vector<Slots> batches{{2, 30}, {3, 4, 5, 6}, {7, 8, 27, 28, 29}, {9, 10, 24, 25, 26},
                                     {11, 12, 13, 14}, {15, 16, 17, 18, 19}, {21, 22, 23}};
    // Slot 1's picture is there at once. Each 500 ms tick adds one batch, and slot 20 never loads.
    Slots expected{1};
    EXPECT_EQ(loaded(exam), expected);
    for (const Slots& batch : batches) {
        t.advance(500);
        expected.insert(batch.begin(), batch.end());
        EXPECT_EQ(loaded(exam), expected) << "tick " << exam.dem.Caption;
    }
    EXPECT_TRUE(exam.Timer3.TimerEnabled());
    // An eighth tick ends the loading: dem reaches 8 and Timer3 stops, so later time changes
    // nothing.
    t.advance(500);
    EXPECT_EQ(exam.dem.Caption, "8");
    EXPECT_FALSE(exam.Timer3.TimerEnabled());
    t.advance(5000);
    EXPECT_EQ(exam.dem.Caption, "8");
}

}  // namespace
