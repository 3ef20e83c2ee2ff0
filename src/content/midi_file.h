#pragma once
#include <cstdint>
#include <vector>

namespace content {

struct MidiNote {
    int key = 60;  // middle C
    int velocity = 90;
    int channel = 0;
    std::uint32_t startTick = 0;
    std::uint32_t lengthTicks = 0;
};

struct MidiSong {
    int ticksPerQuarter = 480;
    int microsecondsPerQuarter = 500000;
    // General MIDI program (0-based) for each channel used, in channel order.
    std::vector<int> programs{0};
    std::vector<MidiNote> notes;
};

// A complete standard MIDI file, format 0 (one track).
std::vector<std::uint8_t> encodeMidi(const MidiSong& song);

}  // namespace content
