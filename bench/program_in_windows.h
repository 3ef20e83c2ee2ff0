#pragma once
#include <functional>

#include "benched_programs.h"
#include "toolkit/picture_loader.h"
#include "toolkit/program.h"
#include "toolkit/qt/event_loop.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/sound/audio_out.h"
#include "toolkit/thread_worker.h"
#include "toolkit/virtual_clock.h"

namespace bench {

// A program in real windows on the benchmark's own Qt application, with the draw pinned so
// that every opening shows the same pictures, and silent.
struct ProgramInWindows {
    explicit ProgramInWindows(const BenchedProgram& benched);
    const ProgramRoads& roads;
    tk::QtEventLoop loop;
    tk::ScriptedMessages messages;
    tk::FixedMachine machine;
    tk::QtPictureLoader pictures;
    tk::SilentAudio audio;
    tk::ThreadWorker worker;
    tk::Program program;
    tk::QtFrontEnd display{program};
};

// Paints what is due and deletes the windows of closed screens.
void settle();

double secondsOf(const std::function<void()>& work);

}  // namespace bench
