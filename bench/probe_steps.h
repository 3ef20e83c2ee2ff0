#pragma once
#include <functional>
#include <string>
#include <vector>

// A user's steps, each timed from its input until the frame it leads to is painted and on the
// display, and each followed, when it names its picture, by decoding that picture in the same
// process.
namespace bench {

struct TimedStep {
    std::function<void()> input;
    std::function<bool()> shown;            // whether the frame just painted is the step's
    std::function<std::string()> picture;   // the picture file that frame shows; may be empty
};

struct StepTimes {
    std::vector<long long> stepsNs;
    // Of the steps that name their picture: that picture, and the time it takes to decode.
    std::vector<std::string> pictures;
    std::vector<long long> decodesNs;
};

// Runs the steps one after the other from the event loop, a short pause between them, then
// calls `done`. A step whose frame does not come within seconds ends the program with an error.
void runTimedSteps(std::vector<TimedStep> steps, std::function<void(const StepTimes&)> done);

}  // namespace bench
