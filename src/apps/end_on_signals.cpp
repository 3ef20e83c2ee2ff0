#include "apps/end_on_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "toolkit/program.h"

namespace apps {

namespace {

volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onEndSignal(int) {
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t sent = write(writeEnd, &byte, 1);  // a full pipe already asks to end
    errno = saved;
}

}  // namespace

EndOnSignals::EndOnSignals(tk::Program& program) : program_(program) {
    if (writeEnd != -1) throw std::logic_error("signals are already watched");
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for signals");
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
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
    writeEnd = -1;
    notifier_.reset();
    close(pipe_[0]);
    close(pipe_[1]);
}

}  // namespace apps
