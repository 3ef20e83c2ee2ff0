#pragma once
#include <csignal>
#include <memory>
#include <utility>
#include <vector>

class QSocketNotifier;

namespace tk {
class Program;
}

namespace apps {

// Ends the program on SIGTERM and SIGINT as its own End does, so that the usual way out runs:
// windows close, sound stops, everything is freed. The handler only writes a byte to a pipe;
// the UI thread reads it in whichever event loop runs, a message box's included. A signal
// the program was started with ignored (SIGINT of a background job) stays ignored.
// One at a time per process.
class EndOnSignals {
public:
    explicit EndOnSignals(tk::Program& program);
    ~EndOnSignals();
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

private:
    tk::Program& program_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<std::pair<int, struct sigaction>> replaced_;
};

}  // namespace apps
