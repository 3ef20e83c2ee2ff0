#pragma once
#include <string>
#include <vector>

#include "toolkit/picture_loader.h"
#include "toolkit/program.h"
#include "toolkit/virtual_clock.h"

namespace tk {

// Remembers what it was asked to play; hears nothing.
struct RecordingAudio : AudioOut {
    std::vector<std::string> played;
    void play(const std::string& path) override { played.push_back(path); }
    void stop() override {}
};

// A whole program on a virtual clock, without a display: what behaviour tests drive. Without
// a worker, pictures are decoded when drawn.
struct TestProgram {
    explicit TestProgram(std::string programFolder = ".", Worker* worker = nullptr)
        : folder(std::move(programFolder)),
          program(Services{&clock, &messages, &machine, &pictures, &audio, folder, worker}) {
        clock.attach(program);
    }
    std::string folder;
    VirtualClock clock;
    ScriptedMessages messages;
    FixedMachine machine;
    QtPictureLoader pictures;
    RecordingAudio audio;
    Program program;

    void advance(long long ms) { clock.advance(ms); }
};

}  // namespace tk
