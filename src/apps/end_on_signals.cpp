#include "apps/end_on_signals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "toolkit/program.h"

namespace apps {

namespace {

// A signal may be handled on any thread that does not block it (Qt's, the sound library's, a
// worker's), even after the watch has given the signals back. So the handler's pipe is made once
// and never closed, its read end neither (a pipe without a reader raises SIGPIPE): a late byte
// lands there, never in a file that took a closed descriptor, and the next watch reads it away.
// A signalfd would need the signals blocked before any thread starts, the libraries' included.
std::atomic<int> handlerWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");
std::atomic<bool> watching{false};

// The pipe's read end; the handler's write end is set with it.
int signalReadEnd() {
    static const int readEnd = [] {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for signals");
        handlerWriteEnd = ends[1];
        return ends[0];
    }();
    return readEnd;
}

void readAway(int readEnd) {
    char bytes[16];
    while (read(readEnd, bytes, sizeof bytes) > 0) {
    }
}

extern "C" void onEndSignal(int) {
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t sent = write(handlerWriteEnd.load(), &byte, 1);  // a full pipe already asks to end
    errno = saved;
}

}  // namespace

EndOnSignals::EndOnSignals(tk::Program& program) : program_(program) {
    const int readEnd = signalReadEnd();
    if (watching.exchange(true)) throw std::logic_error("signals are already watched");
    readAway(readEnd);
    notifier_ = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, readEnd] {
        readAway(readEnd);
        program_.dispatch([this] { program_.end(); });
    });
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
        replaced_.emplace_back(signal, before);
    }
}

EndOnSignals::~EndOnSignals() {
    for (const auto& [signal, before] : replaced_) sigaction(signal, &before, nullptr);
    notifier_.reset();
    watching = false;
}

}  // namespace apps
