#pragma once
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/program.h"

namespace fuzz {

struct Violation {
    std::string invariant;  // the rule broken; one fault breaks one rule
    std::string detail;
};

// The countdown of one exam screen as it stood before an event.
struct CountdownReading {
    const tk::Form* screen;
    int secondsLeft;
    bool running;
};
std::vector<CountdownReading> readCountdowns(const tk::Program& p);

// The counters of one study screen as they stood before an event.
struct StudyCounters {
    const tk::Form* screen;
    std::string checks, right, notRight;
};
std::vector<StudyCounters> readStudyCounters(const tk::Program& p);

// What one event left behind.
struct Observation {
    const tk::Program& program;
    std::span<const std::string> faults;  // handler failures that no screen meets by design
    long long clockBefore, clockAfter;
    long long clockAsked;  // where the advances of the event, those made inside message boxes
                           // included, should have brought the clock
    std::span<const CountdownReading> countdownsBefore;
    std::span<const StudyCounters> studyCountersBefore;
};

std::optional<Violation> firstViolation(const Observation& o);

// Failures that end a handler as the screens are written to, and harm nothing.
bool failureByDesign(const std::exception& e);

}  // namespace fuzz
