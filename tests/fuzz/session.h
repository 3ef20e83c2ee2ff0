#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editions.h"
#include "event.h"
#include "invariants.h"
#include "painted_screens.h"
#include "toolkit/test_program.h"
#include "toolkit/thread_worker.h"

namespace fuzz {

// The primary screen's width in pixels that a seed's program sees: 800, 1024 or unknown (0).
int screenWidthOf(std::uint64_t seed);

// The whole program of one edition and seed on a virtual clock: the screen width, the
// random draws and the answers to message boxes all come from the seed. Its screens are
// painted, and their pictures prepared on worker threads, as in the program. When the program
// ends, the next event finds a fresh one.
class Session {
public:
    Session(std::string folder, const Edition& edition, std::uint64_t seed);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Plays the event as the Qt front end would deliver it, then checks every invariant.
    std::optional<Violation> play(const Event& e);

    const tk::Program& program() const { return t_->program; }
    // The button held since the last press, 0 when none, and where that press was.
    int heldButton() const { return held_; }
    const Event& lastPress() const { return press_; }
    long long messageBoxes() const { return messageBoxes_; }

private:
    void start();
    void deliver(const Event& e);
    tk::Form* onView(const std::string& name) const;
    void answerMessageBox();
    void advance(long long ms);

    std::string folder_;
    const Edition& edition_;
    int width_;
    std::mt19937_64 machineRandom_;
    std::mt19937_64 boxRandom_;
    tk::ThreadWorker worker_;  // outlives the programs whose pictures it prepares
    std::unique_ptr<tk::TestProgram> t_;
    std::unique_ptr<PaintedScreens> screens_;
    long long elapsedBefore_ = 0;  // time of the programs that have ended, for the time of day
    std::vector<std::string> faults_;
    int held_ = 0;
    Event press_;
    long long messageBoxes_ = 0;
    long long clockAsked_ = 0;
};

}  // namespace fuzz
