/*
 * Checks what one event left behind against a fixed list of rules about the program's screens.
 * Each check reads an Observation and returns nothing when its rule holds, or a message naming the
 * screen and the values that broke it. kRules orders the checks, and firstViolation stops at the
 * first broken one, so only the earliest broken rule in that list is reported. Checks that compare
 * before with after rely on readCountdowns and readStudyCounters having been taken before the
 * event, with screens matched by pointer. failureByDesign picks out the handler failures the
 * screens meet as written.
 */
#include "invariants.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "edition405/chonde.h"
#include "edition405/kiemtra.h"
#include "edition405/nhapbaodanh.h"
#include "exam/digit_sheet.h"
#include "exam/exam_screen.h"
#include "exam/ketquathi.h"
#include "exam/thongbao1.h"
#include "study/study_screen.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"
#include "toolkit/values.h"

namespace fuzz {
namespace {

using Check = std::optional<std::string> (*)(const Observation&);

// Collects the loaded forms that cast to T, in the order forms() yields them. The checks that name
// two screens quote the first two of this list.
template <class T> std::vector<T*> screensOf(const tk::Program& p) {
    std::vector<T*> out;
    for (tk::Form* f : p.forms())
        if (auto* s = dynamic_cast<T*>(f)) out.push_back(s);
    return out;
}

// Accepts one to six ASCII digits, so a leading zero passes ("07") while a sign, a space or an
// empty caption does not. The length bound keeps the value within int range for the casts below.
bool wholeNumber(const std::string& text) {
    return !text.empty() && text.size() <= 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes the first pass mark whose class is unset or equals the hangxethi caption, so an unset
// entry listed ahead of a matching one wins. No match gives no mark, which
// theVerdictFollowsThePassMark reports as a break.
std::optional<int> passMarkOf(const exam::SheetCore& e) {
    for (const exam::PassMark& scorer : e.config.scoring.passMarks)
        if (!scorer.hangxe || e.hangxethi.Caption == scorer.hangxe) return scorer.mark;
    return std::nullopt;
}

// Reads text2 as minutes and text1 as seconds, so "19" and "30" give 1170. No shape check is made
// here; that is left to theCountdownShowsMinutesAndSeconds.
int secondsLeft(const exam::SheetCore& e) {
    return static_cast<int>(tk::Val(e.text2.Caption)) * 60 + static_cast<int>(tk::Val(e.text1.Caption));
}

// A sheet counts as scored as soon as rightCount holds any text, and several checks below key on
// this.
bool scored(const exam::SheetCore& e) { return !e.rightCount.Caption.empty(); }

// A sheet stands aside (disabled, or hidden on the 405-question edition) while it waits for
// its confirmation and once scored; otherwise it is live.
bool live(const exam::SheetCore& e) { return e.Visible() && e.Enabled; }

// Only the first fault is quoted; the others stay in the observation.
std::optional<std::string> noFaultReachedTheTop(const Observation& o) {
    if (o.faults.empty()) return std::nullopt;
    return "handler stopped: " + o.faults.front();
}

// Compares the clock with the target the event asked for, not with clockBefore, so advances made
// inside message boxes must land as well.
std::optional<std::string> timeMovesAsFarAsAsked(const Observation& o) {
    if (o.clockAfter == o.clockAsked) return std::nullopt;
    return "virtual time went from " + std::to_string(o.clockBefore) + " ms to " + std::to_string(o.clockAfter) +
           " ms, not " + std::to_string(o.clockAsked) + " ms";
}

// Once the program has ended, no screen is required. Until then, one visible form, enabled or not,
// is enough.
std::optional<std::string> aScreenIsOnViewUntilTheEnd(const Observation& o) {
    if (o.program.ended()) return std::nullopt;
    for (tk::Form* f : o.program.forms())
        if (f->Visible()) return std::nullopt;
    return "the program runs on with no screen on view";
}

// A visible, enabled form settles the rule at once. The names of visible but disabled forms are
// gathered only for the message, each with a leading space.
std::optional<std::string> aScreenOnViewTakesInput(const Observation& o) {
    if (o.program.ended()) return std::nullopt;
    std::string disabled;
    for (tk::Form* f : o.program.forms()) {
        if (f->Visible() && f->Enabled) return std::nullopt;
        if (f->Visible()) disabled += " " + f->name;
    }
    return "every screen on view is disabled:" + disabled;
}

// No active form passes. An active form must be alive and visible, so one that is no longer alive
// breaks the rule.
std::optional<std::string> theActiveScreenIsOnView(const Observation& o) {
    const tk::Form* active = o.program.activeForm();
    if (!active || (active->alive() && active->Visible())) return std::nullopt;
    return "the active screen " + active->name + " is not on view";
}

// Counts every form that casts to exam::SheetCore, whatever its kind, so two different kinds of
// sheet loaded together break the rule too.
std::optional<std::string> oneExamScreenAtATime(const Observation& o) {
    auto exams = screensOf<exam::SheetCore>(o.program);
    if (exams.size() <= 1) return std::nullopt;
    return "exam screens " + exams[0]->name + " and " + exams[1]->name + " are loaded together";
}

std::optional<std::string> oneResultDialogAtATime(const Observation& o) {
    auto results = screensOf<exam::ketquathi>(o.program);
    if (results.size() <= 1) return std::nullopt;
    return "result dialogs " + results[0]->name + " and " + results[1]->name + " are loaded together";
}

// Minutes must be whole digits no greater than config.sheet.minutes, and seconds exactly two
// digits up to 59; the full allowance is accepted only with "00". With a 20-minute sheet,
// "20":"00" and "7":"05" pass, while "20":"01" and "7":"5" fail.
std::optional<std::string> theCountdownShowsMinutesAndSeconds(const Observation& o) {
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program)) {
        const std::string& minutes = e->text2.Caption;
        const std::string& seconds = e->text1.Caption;
        bool shape = wholeNumber(minutes) && seconds.size() == 2 && wholeNumber(seconds);
        bool range = shape && tk::Val(minutes) <= e->config.sheet.minutes && tk::Val(seconds) <= 59 &&
                     (tk::Val(minutes) < e->config.sheet.minutes || seconds == "00");
        if (!range) return e->name + " shows \"" + minutes + "\":\"" + seconds + "\"";
    }
    return std::nullopt;
}

// Between two events the clock ticks once a second of virtual time, whatever its phase.
std::optional<std::string> theCountdownKeepsTime(const Observation& o) {
    // The tick count must lie between elapsed/1000 rounded down and rounded up: 2500 ms allows 2
    // or 3 seconds, 1000 ms exactly 1, and 0 ms none.
    long long elapsed = o.clockAfter - o.clockBefore;
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program)) {
        auto before = std::find_if(o.countdownsBefore.begin(), o.countdownsBefore.end(),
                                   [e](const CountdownReading& r) { return r.screen == e; });
        // Skips screens with no reading from before the event, screens whose countdown was not
        // running then, and screens whose Timer1 is off now, so a timer stopped by the event
        // itself is not held to the full count.
        if (before == o.countdownsBefore.end() || !before->running || !e->Timer1.Enabled) continue;
        long long ticks = before->secondsLeft - secondsLeft(*e);
        if (ticks < elapsed / 1000 || ticks > (elapsed + 999) / 1000)
            return e->name + " counted " + std::to_string(ticks) + " seconds in " + std::to_string(elapsed) + " ms";
    }
    return std::nullopt;
}

// An empty count passes. Any other count must be whole digits no greater than slotCount, so "-1",
// or "31" on a 30-slot sheet, breaks the rule.
std::optional<std::string> theScoreCountsSlots(const Observation& o) {
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program)) {
        const std::string& right = e->rightCount.Caption;
        if (right.empty() || (wholeNumber(right) && tk::Val(right) <= e->slotCount)) continue;
        return e->name + " counts \"" + right + "\" right of " + std::to_string(e->slotCount);
    }
    return std::nullopt;
}

std::optional<std::string> theVerdictFollowsThePassMark(const Observation& o) {
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program)) {
        const std::string& right = e->rightCount.Caption;
        const std::string& verdict = e->verdict.Caption;
        if (right.empty() && verdict.empty()) continue;
        std::optional<int> mark = passMarkOf(*e);
        // With a mark and a count, the expected verdict is kPass at or above the mark and kFail
        // below it; with a mark of 26, "26" expects kPass and "25" expects kFail. With no mark or
        // no count, the expectation is empty, and any sheet reaching here is reported: a verdict
        // without a count, a count without a verdict, or a class with no pass mark.
        std::string expected = mark && !right.empty() ? (tk::Val(right) >= *mark ? exam::kPass : exam::kFail) : "";
        if (verdict != expected || expected.empty())
            return e->name + " of class \"" + e->hangxethi.Caption + "\" counts \"" + right + "\" with verdict \"" +
                   verdict + "\"";
    }
    return std::nullopt;
}

// The count is of the slots whose answer code, as the last scoring left it, is the key's. A
// digit is the answer itself and may change in review: there the count holds while the
// result dialog is open.
std::optional<std::string> theScoreCountsTheRightAnswers(const Observation& o) {
    // Ten-pattern scoring accepts only the first ten codes, while eleven-pattern scoring also
    // accepts "124" and "123". The empty code stands for an unanswered slot.
    static const std::string kCodes[] = {"", "1", "2", "3", "4", "12", "23", "34", "13", "14", "124", "123"};
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program)) {
        const auto codes = std::span(kCodes).first(e->config.scoring.patterns == exam::AnswerPatterns::eleven ? 12 : 10);
        int right = 0;
        for (int slot = 1; slot <= e->slotCount; ++slot) {
            const std::string& answer = e->traloi[slot].Caption;
            if (std::find(codes.begin(), codes.end(), answer) == codes.end())
                return e->name + " slot " + std::to_string(slot) + " holds the answer code \"" + answer + "\"";
            // An empty answer never counts as right, even where the slot's DA1 is empty too.
            if (!answer.empty() && answer == e->DA1[slot].Caption) ++right;
        }
        // Answer codes are checked on every sheet; only the comparison of the count is gated, by
        // sheet kind and by whether the dialog named in config.result.dialog exists.
        const bool asScored = !dynamic_cast<exam::DigitSheet*>(e) || o.program.existing(e->config.result.dialog);
        if (scored(*e) && asScored && tk::Val(e->rightCount.Caption) != right)
            return e->name + " counts " + e->rightCount.Caption + " right where " + std::to_string(right) +
                   " codes match";
    }
    return std::nullopt;
}

// A sheet with a count must have Timer1 off, whether it is live or set aside.
std::optional<std::string> scoringStopsTheCountdown(const Observation& o) {
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program))
        if (!e->rightCount.Caption.empty() && e->Timer1.Enabled) return e->name + " counts down after scoring";
    return std::nullopt;
}

// Boxes beyond a question's option count are hidden and never ticked.
std::optional<std::string> ticksAreOnOrOff(const Observation& o) {
    // Each of the four boxes of every slot must hold 0, or 1 while visible. Any other Value, or 1
    // on a hidden box, breaks the rule.
    for (exam::ExamScreen* e : screensOf<exam::ExamScreen>(o.program))
        for (int slot = 1; slot <= e->slotCount; ++slot)
            for (int option = 1; option <= 4; ++option) {
                const tk::Control& box = e->tick(option, slot);
                if (box.Value == 0 || (box.Value == 1 && box.Visible)) continue;
                return e->name + " slot " + std::to_string(slot) + " option " + std::to_string(option) + " holds " +
                       std::to_string(box.Value) + (box.Visible ? "" : " while hidden");
            }
    return std::nullopt;
}

// The question whose button has the focus is current, and its picture is the only one shown;
// while no question button has the focus, no picture is shown.
std::optional<std::string> oneQuestionIsCurrent(const Observation& o) {
    for (exam::ExamScreen* e : screensOf<exam::ExamScreen>(o.program)) {
        // current stays 0 while the focus is not on a cau button. soindex is then not checked, and
        // every picture must be hidden.
        int current = 0;
        for (int slot = 1; slot <= e->slotCount; ++slot)
            if (e->ActiveControl() == &e->cau[slot]) current = slot;
        if (current && tk::Val(e->soindex.Caption) != current)
            return e->name + " has the focus on cau" + std::to_string(current) + " and soindex \"" +
                   e->soindex.Caption + "\"";
        for (int slot = 1; slot <= e->slotCount; ++slot)
            if (e->anh[slot].Visible != (slot == current))
                return e->name + " shows the picture of slot " + std::to_string(slot) + " " +
                       (e->anh[slot].Visible ? "" : "not ") + "while the current question is " +
                       std::to_string(current);
    }
    return std::nullopt;
}

// A digit slot holds no answer or one digit, and never a digit above its option count.
std::optional<std::string> digitAnswersFitTheirQuestion(const Observation& o) {
    for (exam::DigitSheet* e : screensOf<exam::DigitSheet>(o.program))
        for (int slot = 1; slot <= e->slotCount; ++slot) {
            const std::string& answer = e->traloi[slot].Caption;
            if (answer.empty()) continue;
            // Digits 1 and 2 pass on any slot. Digits 3 and 4 must not exceed sodapa, so "3"
            // passes with "3" options and fails with "2".
            const bool digit = answer.size() == 1 && answer[0] >= '1' && answer[0] <= '4';
            if (digit && (answer[0] <= '2' || tk::Val(answer) <= tk::Val(e->sodapa[slot].Caption))) continue;
            return e->name + " slot " + std::to_string(slot) + " holds \"" + answer + "\" of \"" +
                   e->sodapa[slot].Caption + "\" options";
        }
    return std::nullopt;
}

// Only the picture of the question whose button has the focus is shown.
std::optional<std::string> oneDigitQuestionIsCurrent(const Observation& o) {
    for (exam::DigitSheet* e : screensOf<exam::DigitSheet>(o.program))
        for (int slot = 1; slot <= e->slotCount; ++slot)
            if (e->Image[slot].Visible != (e->ActiveControl() == &e->cau[slot]))
                return e->name + " shows the picture of slot " + std::to_string(slot) + " " +
                       (e->Image[slot].Visible ? "without" : "with") + " the focus on its button";
    return std::nullopt;
}

// "THI LẠI" belongs to the review: it shows once a sheet is scored, and a live scored sheet has it.
std::optional<std::string> theRetakeButtonBelongsToTheReview(const Observation& o) {
    // Only a live scored sheet must show the button; a scored sheet set aside may hide it.
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program)) {
        if (e->thilai.Visible && !scored(*e)) return e->name + " offers THI LẠI before scoring";
        if (scored(*e) && live(*e) && !e->thilai.Visible) return e->name + " is live after scoring without THI LẠI";
    }
    return std::nullopt;
}

// Length is counted in UTF-8 characters, not bytes, so MaxLength 10 admits ten accented letters. A
// MaxLength of 0 or below sets no limit here.
std::optional<std::string> textBoxesKeepTheirLength(const Observation& o) {
    for (tk::Form* f : o.program.forms())
        for (const auto& c : f->controls())
            if (c->kind == tk::Kind::TextBox && c->MaxLength > 0 &&
                tk::utf8Length(c->Text()) > static_cast<size_t>(c->MaxLength))
                return f->name + "." + c->name + " holds \"" + c->Text() + "\"";
    return std::nullopt;
}

std::optional<std::string> theResultDialogShowsTheScore(const Observation& o) {
    auto results = screensOf<exam::ketquathi>(o.program);
    if (results.empty()) return std::nullopt;
    auto exams = screensOf<exam::SheetCore>(o.program);
    // Only the first result dialog and the single loaded sheet are compared. The sheet must be
    // scored and set aside while the dialog is open.
    if (exams.size() != 1) return results[0]->name + " is open without its exam screen";
    const exam::ketquathi& d = *results[0];
    const exam::SheetCore& e = *exams[0];
    if (e.rightCount.Caption.empty() || live(e)) return d.name + " is open beside " + e.name + " that is not scored";
    // causai must equal slotCount minus the dialog's own CAUDUNG2, so "27" on a 30-slot sheet
    // needs "3". CAUDUNG2 and daurot2 must also equal the sheet's rightCount and verdict.
    std::string wrong = tk::CStr(e.slotCount - tk::Val(d.CAUDUNG2.Caption));
    if (d.CAUDUNG2.Caption != e.rightCount.Caption || d.daurot2.Caption != e.verdict.Caption || d.causai.Caption != wrong)
        return d.name + " shows \"" + d.CAUDUNG2.Caption + "\", \"" + d.causai.Caption + "\", \"" + d.daurot2.Caption +
               "\" for \"" + e.rightCount.Caption + "\", \"" + e.verdict.Caption + "\" on " + e.name;
    return std::nullopt;
}

// A confirmation needs exactly one exam sheet, and that sheet must be disabled or hidden behind
// it.
std::optional<std::string> theConfirmationWaitsOnAnExamSetAside(const Observation& o) {
    auto confirmations = screensOf<exam::thongbao1>(o.program);
    if (confirmations.empty()) return std::nullopt;
    auto exams = screensOf<exam::SheetCore>(o.program);
    if (exams.size() != 1) return confirmations[0]->name + " is open without its exam screen";
    if (live(*exams[0])) return confirmations[0]->name + " is open beside " + exams[0]->name + ", live";
    return std::nullopt;
}

// An official exam reads the login's class and screen width, a practice sheet the review
// menu's set and width, and their dialogs pick the sheet by that width: the screen that
// opened a sheet stays loaded, hidden, for as long as the sheet.
std::optional<std::string> theExamKeepsTheScreenThatOpenedIt(const Observation& o) {
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(o.program)) {
        // A sheet with config.sheet.fixedSet names its opener in that set's screen; every other
        // sheet counts nhapbaodanh as its opener. The opener must be loaded and hidden.
        const std::string opener = e->config.sheet.fixedSet ? e->config.sheet.fixedSet->screen : "nhapbaodanh";
        const tk::Form* screen = o.program.existing(opener);
        if (!screen) return e->name + " is loaded without " + opener;
        if (screen->Visible()) return e->name + " is loaded with " + opener + " on view";
    }
    return std::nullopt;
}

// After a scoring that resets the looks, only the key's options show the marked look until
// answer entry in review changes one.
std::optional<std::string> theMarkingFramesTheKeyAlone(const Observation& o) {
    for (exam::ExamScreen* e : screensOf<exam::ExamScreen>(o.program)) {
        // Only scored, disabled sheets that use afterResettingEveryLook are checked. Marked must
        // then equal whether the option's digit appears in the DA1 key, so key "13" wants options
        // 1 and 3 marked and options 2 and 4 not.
        if (e->config.scoring.marking != exam::Marking::afterResettingEveryLook || !scored(*e) || e->Enabled) continue;
        for (int slot = 1; slot <= e->slotCount; ++slot) {
            const std::string& key = e->DA1[slot].Caption;
            for (int option = 1; option <= 4; ++option) {
                const bool inKey = key.find(static_cast<char>('0' + option)) != std::string::npos;
                if (e->tick(option, slot).Marked != inKey)
                    return e->name + " slot " + std::to_string(slot) + " option " + std::to_string(option) +
                           (inKey ? " is not framed" : " is framed") + " for the key \"" + key + "\"";
            }
        }
    }
    return std::nullopt;
}

// The 405-question intro shows the menu and closes in one handler.
std::optional<std::string> theIntroHandsOverOnce(const Observation& o) {
    // The rule breaks when a form named "flash" is loaded beside any chonde screen.
    if (!o.program.existing("flash") || screensOf<edition405::chonde>(o.program).empty()) return std::nullopt;
    return "the intro and the menu are loaded together";
}

std::optional<std::string> theActiveMenuPlaysItsAdvertisement(const Observation& o) {
    auto* menu = dynamic_cast<const edition405::chonde*>(o.program.activeForm());
    // Applies only while a chonde menu is active and the program runs. Its video must be playing a
    // movie whose path ends in \image\quangcao.swf, with backslashes.
    if (!menu || o.program.ended() || (menu->video.Playing() && menu->video.Movie().ends_with("\\image\\quangcao.swf")))
        return std::nullopt;
    return "the active menu shows \"" + menu->video.Movie() + "\"" + (menu->video.Playing() ? "" : ", stopped");
}

std::optional<std::string> theLoginAsksForOneThingAtATime(const Observation& o) {
    for (edition405::nhapbaodanh* login : screensOf<edition405::nhapbaodanh>(o.program))
        if (login->nhankhoa.Visible && login->nhansobd.Visible) return "the login asks for the course and the number";
    return std::nullopt;
}

// The details on view are those of the login that passed, which waits hidden behind them.
std::optional<std::string> theDetailsAreThoseOfTheLogin(const Observation& o) {
    for (edition405::kiemtra* details : screensOf<edition405::kiemtra>(o.program)) {
        // Hidden details are not checked. Visible details are compared with the first login, which
        // must be hidden and whose sobaodanh text and hangxe caption must match sobaodanh1 and
        // hangxe.
        if (!details->Visible()) continue;
        auto logins = screensOf<edition405::nhapbaodanh>(o.program);
        if (logins.empty()) return "the details are on view without a login";
        const edition405::nhapbaodanh& login = *logins[0];
        if (login.Visible()) return "the details are on view beside the login";
        if (details->sobaodanh1.Caption != login.sobaodanh.Text() || details->hangxe.Caption != login.hangxe.Caption)
            return "the details show \"" + details->sobaodanh1.Caption + "\" of class \"" + details->hangxe.Caption +
                   "\" for the login's \"" + login.sobaodanh.Text() + "\" of class \"" + login.hangxe.Caption + "\"";
    }
    return std::nullopt;
}

std::optional<std::string> oneStudyScreenAtATime(const Observation& o) {
    auto screens = screensOf<study::StudyScreen>(o.program);
    if (screens.size() <= 1) return std::nullopt;
    return "study screens " + screens[0]->name + " and " + screens[1]->name + " are loaded together";
}

// The position of a study screen names a question of the bank that its key knows.
std::optional<std::string> theStudyPositionNamesAQuestion(const Observation& o) {
    for (study::StudyScreen* s : screensOf<study::StudyScreen>(o.program)) {
        const std::string& position = s->cautheosach.Caption;
        const std::string& question = s->nhancauso.Caption;
        // The position need only read as 1 or more. nhancauso must be whole digits for which
        // config.key gives a true result.
        bool names = tk::Val(position) >= 1 && wholeNumber(question) && s->config.key(static_cast<int>(tk::Val(question)));
        if (!names) return s->name + " stands at position \"" + position + "\" on question \"" + question + "\"";
    }
    return std::nullopt;
}

// Within one visit the counts of checks, right checks and checks not right only grow.
std::optional<std::string> studyCountersNeverGoDown(const Observation& o) {
    for (study::StudyScreen* s : screensOf<study::StudyScreen>(o.program)) {
        auto before = std::find_if(o.studyCountersBefore.begin(), o.studyCountersBefore.end(),
                                   [s](const StudyCounters& r) { return r.screen == s; });
        // Screens loaded during the event have no earlier reading and are skipped.
        if (before == o.studyCountersBefore.end()) continue;
        const std::pair<const std::string*, const std::string*> counters[] = {
            {&before->checks, &s->demcaulam.Caption.get()},
            {&before->right, &s->tongdiem.Caption.get()},
            {&before->notRight, &s->causai.Caption.get()},
        };
        for (auto [was, now] : counters) {
            // A counter that was empty before the event is not checked, so its first value may be
            // anything. After that, the new caption must be whole digits no lower than the old
            // one.
            if (was->empty()) continue;
            if (!wholeNumber(*now) || tk::Val(*now) < tk::Val(*was))
                return s->name + " counted \"" + *was + "\", then \"" + *now + "\"";
        }
    }
    return std::nullopt;
}

// Pairs the name reported in a Violation with its check.
struct Rule {
    const char* name;
    Check check;
};

// Order decides the report, because firstViolation returns the first rule broken. Rules about
// faults, time and the screens on view come before the rules of single screens.
constexpr Rule kRules[] = {
    {"no fault reaches the top", noFaultReachedTheTop},
    {"time moves as far as asked", timeMovesAsFarAsAsked},
    {"a screen is on view until the end", aScreenIsOnViewUntilTheEnd},
    {"a screen on view takes input", aScreenOnViewTakesInput},
    {"the active screen is on view", theActiveScreenIsOnView},
    {"one exam screen at a time", oneExamScreenAtATime},
    {"one result dialog at a time", oneResultDialogAtATime},
    {"the exam keeps the screen that opened it", theExamKeepsTheScreenThatOpenedIt},
    {"the marking frames the key alone", theMarkingFramesTheKeyAlone},
    {"the countdown shows minutes and seconds", theCountdownShowsMinutesAndSeconds},
    {"the countdown keeps time", theCountdownKeepsTime},
    {"the score counts slots", theScoreCountsSlots},
    {"the verdict follows the pass mark", theVerdictFollowsThePassMark},
    {"the score counts the right answers", theScoreCountsTheRightAnswers},
    {"scoring stops the countdown", scoringStopsTheCountdown},
    {"ticks are on or off", ticksAreOnOrOff},
    {"one question is current", oneQuestionIsCurrent},
    {"the retake button belongs to the review", theRetakeButtonBelongsToTheReview},
    {"text boxes keep their length", textBoxesKeepTheirLength},
    {"the result dialog shows the score", theResultDialogShowsTheScore},
    {"the confirmation waits on an exam set aside", theConfirmationWaitsOnAnExamSetAside},
    {"the intro hands over once", theIntroHandsOverOnce},
    {"the active menu plays its advertisement", theActiveMenuPlaysItsAdvertisement},
    {"the login asks for one thing at a time", theLoginAsksForOneThingAtATime},
    {"the details are those of the login", theDetailsAreThoseOfTheLogin},
    {"one study screen at a time", oneStudyScreenAtATime},
    {"the study position names a question", theStudyPositionNamesAQuestion},
    {"study counters never go down", studyCountersNeverGoDown},
    {"digit answers fit their question", digitAnswersFitTheirQuestion},
    {"one digit question is current", oneDigitQuestionIsCurrent},
};

}  // namespace

// Snapshots each sheet's seconds left and whether Timer1 runs, for theCountdownKeepsTime to
// compare after the event.
std::vector<CountdownReading> readCountdowns(const tk::Program& p) {
    std::vector<CountdownReading> out;
    for (exam::SheetCore* e : screensOf<exam::SheetCore>(p)) out.push_back({e, secondsLeft(*e), e->Timer1.Enabled});
    return out;
}

std::vector<StudyCounters> readStudyCounters(const tk::Program& p) {
    std::vector<StudyCounters> out;
    // The captions are copied into the snapshot, so changes made to the screen afterwards leave it
    // as it was.
    for (study::StudyScreen* s : screensOf<study::StudyScreen>(p))
        out.push_back({s, s->demcaulam.Caption, s->tongdiem.Caption, s->causai.Caption});
    return out;
}

std::optional<Violation> firstViolation(const Observation& o) {
    for (const Rule& rule : kRules)
        if (std::optional<std::string> detail = rule.check(o)) return Violation{rule.name, *detail};
    return std::nullopt;
}

// The login loads the sample photo outside a skip-on-error procedure: a broken photo ends the
// handler after the candidate's details are shown, as the login is written to.
bool failureByDesign(const std::exception& e) {
    // Only a tk::Error counts, and only with one of the two picture messages and a path ending in
    // /image/hinhmau.jpg. The same message for any other file is still a fault.
    std::string_view message = e.what();
    return dynamic_cast<const tk::Error*>(&e) &&
           (message.starts_with("Invalid picture: ") || message.starts_with("Picture too large: ")) &&
           message.ends_with("/image/hinhmau.jpg");
}

}  // namespace fuzz
