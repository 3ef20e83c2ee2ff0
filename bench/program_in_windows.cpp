/*
 * Builds a program on in-process services, attaches the loop to it and registers its screens.
 * settle drains pending events and deferred deletions, and secondsOf times a piece of work on the
 * steady clock.
 */
#include "program_in_windows.h"

#include <QCoreApplication>
#include <chrono>

namespace bench {

ProgramInWindows::ProgramInWindows(const BenchedProgram& benched)
    : roads(benched.roads), program(tk::Services{&loop, &messages, &machine, &pictures, &audio, benched.folder, &worker}) {
    // The loop is attached before the screens are registered.
    loop.attach(program);
    roads.registerScreens(program);
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents does not run deferred deletions, so objects marked with deleteLater are
    // deleted here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
