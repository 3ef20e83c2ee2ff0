// The random-input invariants of the exam screens, held over random walks through the 405
// exam and practice: questions, digits, Esc, both answers of the confirmation, the result's
// ways on, and time passing.
#include <gtest/gtest.h>

#include <random>

#include "exam405_program.h"
#include "invariants.h"

namespace {

// A seeded random walker. The program's own rnd draws from the same mt19937, so one seed replays
// both the candidate's moves and the question draws.
struct Walk {
    tk::TestProgram t;
    tk::Program& app = t.program;
    std::mt19937 random;
    std::vector<std::string> faults;

    explicit Walk(unsigned seed) : random(seed) {
        exam405test::registerScreens(app);
        // Exceptions the program reports are collected in faults. The test clears this list before
        // each step and hands it to the invariant check.
        app.setFailureObserver([this](const std::exception& e) { faults.push_back(e.what()); });
        t.machine.rnd = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); };
    }
    // Uniform over 0 to n − 1, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // One step a candidate could take on whatever is in front; nothing that ends the program.
    long long step() {
        tk::Form* active = app.activeForm();
        const std::string name = active ? active->name : "";
        if (name == "chonde") {
            if (pick(2)) exam405test::openExam(app, pick(2) ? "B" : "C");
            else exam405test::openPractice(app, std::to_string(pick(19)));
        } else if (name == "thi" || name == "thi2") {
            auto& sheet = dynamic_cast<exam::DigitSheet&>(*active);
            switch (pick(6)) {
            case 0: app.click(sheet.cau[1 + pick(30)]); break;
            // '0' + pick(6) types 0 to 5, covering a zero and digits above small option counts.
            case 1: app.keyPress('0' + pick(6)); break;
            case 2: app.keyDown(pick(2) ? tk::kKeyDown : tk::kKeyUp); break;
            case 3: app.keyPress(tk::kKeyEscape); break;
            case 4: if (sheet.thilai.Visible) app.click(sheet.thilai); break;
            // A wait of 1 to 400 seconds, so the 20-minute countdown can run out over a few steps.
            default: return 1000LL * (1 + pick(400));
            }
        } else if (name == "thongbao1" || name == "thongbao2") {
            if (pick(3) == 0) app.closeByUser(*active);
            else app.click(active->ctl(pick(2) ? "Command1" : "Command2"));
        } else if (name == "ketquathi" || name == "ketquathi2") {
            switch (pick(4)) {
            case 0: app.click(active->ctl("Command1")); break;
            case 1: app.click(active->ctl("Command3")); break;
            case 2: app.keyPress(tk::kKeyEscape); break;
            default: app.closeByUser(*active);
            }
        }
        return 0;
    }
};

TEST(Exam405Invariants, HoldOverRandomWalks) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Walk w(seed);
        w.app.dispatch([&] { w.app.form("chonde").Show(); });
        // Each seed runs at most 400 events and stops early if the program ends.
        for (int event = 0; event < 400 && !w.app.ended(); ++event) {
            const std::vector<fuzz::CountdownReading> before = fuzz::readCountdowns(w.app);
            const long long clockBefore = w.t.clock.now();
            w.faults.clear();
            const long long wait = w.step();
            if (wait) w.t.advance(wait);
            const long long after = w.t.clock.now();
            // The observation holds the countdowns read before the step, the clock before and
            // after, and the time expected afterwards, clockBefore + wait.
            fuzz::Observation o{w.app, w.faults, clockBefore, after, clockBefore + wait, before, {}};
            if (auto v = fuzz::firstViolation(o)) {
                FAIL() << "seed " << seed << " event " << event << ": " << v->invariant << ": " << v->detail;
            }
        }
    }
}

}  // namespace
