/*
 * Counts, after each played event, the states the program is in; runSeed and replay both build a
 * fresh Session from the seed and stop at the first violation. runSeed draws events from an
 * EventSource of the same seed and hands each to `before` ahead of playing it. replay plays a
 * given list and tallies nothing. Reach turns the counts into shares of the events played.
 */
#include "runs.h"

#include "edition405/ontap405.h"
#include "event_source.h"
#include "exam/exam_screen.h"
#include "exam/ketquathi.h"
#include "exam/thongbao1.h"
#include "session.h"
#include "study/ontap.h"
#include "study/study_screen.h"

namespace fuzz {
namespace {

// Counts are taken per form, so two matching forms on one event add two.
void look(const tk::Program& p, Reach& reach) {
    ++reach.events;
    // An ended program has no forms worth counting; only the end is tallied.
    if (p.ended()) {
        ++reach.ends;
        return;
    }
    for (tk::Form* f : p.forms()) {
        if (dynamic_cast<exam::thongbao1*>(f)) ++reach.confirming;
        if (dynamic_cast<exam::ketquathi*>(f)) ++reach.scored;
        bool reviewMenu = dynamic_cast<study::ontap*>(f) || dynamic_cast<edition405::ontap*>(f);
        if (reviewMenu && f->Visible()) ++reach.onReviewMenu;
        if (dynamic_cast<study::StudyScreen*>(f) && f->Visible()) ++reach.studying;
        auto* e = dynamic_cast<exam::SheetCore*>(f);
        // Counted whether or not the sheet is on view, as long as its result dialog exists.
        if (e && e->config.sheet.fixedSet && p.existing(e->config.result.dialog)) ++reach.practiceResult;
        if (!e || !e->Visible()) continue;
        ++reach.onExam;
        if (e->config.sheet.fixedSet) ++reach.onPractice;
        // Review is counted only for an enabled sheet whose right count already shows text.
        if (e->Enabled && !e->rightCount.Caption.empty()) ++reach.inReview;
    }
}

}  // namespace

std::string Reach::summary() const {
    // Integer percent of the events, 0 when none were played; for example, 37 on an exam out of
    // 200 events gives 3700/200 = 18%.
    auto share = [this](long long n) { return std::to_string(events ? 100 * n / events : 0) + "%"; };
    return "exam on view " + share(onExam) + " (practice " + share(onPractice) + "), confirming " + share(confirming) +
           ", result open " + share(scored) + " (practice " + share(practiceResult) + ")" +
           ", review " + share(inReview) + ", review menu " + share(onReviewMenu) + ", studying " + share(studying) +
           ", " + std::to_string(ends) + " program ends, " +
           std::to_string(messageBoxes) + " message boxes";
}

void Reach::add(const Reach& other) {
    events += other.events;
    onExam += other.onExam;
    onPractice += other.onPractice;
    practiceResult += other.practiceResult;
    confirming += other.confirming;
    scored += other.scored;
    inReview += other.inReview;
    onReviewMenu += other.onReviewMenu;
    studying += other.studying;
    ends += other.ends;
    messageBoxes += other.messageBoxes;
}

Outcome runSeed(const std::string& folder, const Edition& edition, std::uint64_t seed, int count,
                const std::function<void(const Event&)>& before) {
    Session session(folder, edition, seed);
    EventSource source(seed);
    Outcome outcome;
    for (int i = 0; i < count; ++i) {
        Event e = source.next(session);
        // Told before playing, so a crash inside play still leaves this event on record.
        before(e);
        outcome.violation = session.play(e);
        ++outcome.played;
        // Tallied after the breaking event too, before the loop stops.
        look(session.program(), outcome.reach);
        if (outcome.violation) break;
    }
    // The session keeps its own count of message boxes.
    outcome.reach.messageBoxes = session.messageBoxes();
    return outcome;
}

Outcome replay(const std::string& folder, const Edition& edition, std::uint64_t seed,
               const std::vector<Event>& events) {
    // Same seed as the run, so the screen width and the random streams match the run being
    // replayed.
    Session session(folder, edition, seed);
    Outcome outcome;
    for (const Event& e : events) {
        outcome.violation = session.play(e);
        ++outcome.played;
        if (outcome.violation) break;
    }
    return outcome;
}

}  // namespace fuzz
