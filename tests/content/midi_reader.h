/*
 * Parses a single-track standard MIDI file byte by byte into a ReadMidi. It checks the header and
 * the one track chunk, then walks the delta-timed events. Along the way it keeps a running tick,
 * the last tempo, the program of each channel and a map of notes still sounding. Each note-off
 * closes the matching note-on and appends the finished note. A problem ends the parse with a
 * message in error, and the fields filled so far are returned as they stand.
 */
#pragma once
#include "content/midi_file.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Reads back the standard MIDI files the generator writes, independently of
// the writer, and rejects anything a player could trip over.
struct ReadMidi {
    // Stays -1 until the header is read.
    int format = -1;
    int ticksPerQuarter = 0;
    // 500000 microseconds per quarter applies when the track sets no tempo.
    int microsecondsPerQuarter = 500000;
    std::map<int, int> programByChannel;
    std::vector<content::MidiNote> notes;  // in order of their note-off
    std::uint32_t endTick = 0;
    std::string error;

    // For example, 960 ticks at 96 ticks per quarter and 500000 µs per quarter is 10 quarters, 5
    // seconds. It divides by ticksPerQuarter, so it is meaningful only after a successful read.
    double seconds() const { return static_cast<double>(endTick) * microsecondsPerQuarter / ticksPerQuarter / 1e6; }
};

inline ReadMidi readMidi(const std::vector<std::uint8_t>& bytes)
{
    ReadMidi midi;
    std::size_t at = 0;
    // Keeps an earlier message, so a file cut short reports "past the end" rather than the check
    // that then failed. It returns a copy of the result so far.
    auto failed = [&midi](const char* why) {
        if (midi.error.empty())
            midi.error = why;
        return midi;
    };
    // Reads count bytes big-endian. Past the end it records an error and returns the bytes read so
    // far.
    auto take = [&](std::size_t count) -> std::uint32_t {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (at >= bytes.size()) {
                midi.error = "past the end";
                return value;
            }
            value = (value << 8) | bytes[at++];
        }
        return value;
    };
    // Each byte carries seven bits, and every byte but the last has its high bit set; 0x81 0x00
    // gives 128. A fifth byte is an error.
    auto varLength = [&]() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = take(1);
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        midi.error = "variable-length quantity too long";
        return value;
    };

    // The header chunk must declare length 6.
    if (take(4) != 0x4D546864 || take(4) != 6)
        return failed("no MThd header");
    midi.format = static_cast<int>(take(2));
    // Exactly one track is required, whatever the format field says.
    if (take(2) != 1)
        return failed("not one track");
    midi.ticksPerQuarter = static_cast<int>(take(2));
    if (take(4) != 0x4D54726B)
        return failed("no MTrk chunk");
    // The track chunk must run exactly to the end of the file.
    if (take(4) != bytes.size() - at)
        return failed("track length does not match the file");

    // Holds the notes still sounding, keyed by (channel, key), with their start tick until the
    // note-off arrives.
    std::map<std::pair<int, int>, content::MidiNote> sounding;
    std::uint32_t now = 0;
    bool ended = false;
    while (at < bytes.size() && midi.error.empty()) {
        if (ended)
            return failed("events after the end of track");
        // Delta times accumulate into the absolute tick now.
        now += varLength();
        // There is no running status: each event must carry its own status byte, or it fails as an
        // unexpected status byte.
        const std::uint32_t status = take(1);
        const int channel = static_cast<int>(status & 0x0F);
        // For a meta event, a three-byte tempo (type 0x51) is kept and other meta data is skipped
        // by its length. Type 0x2F ends the track, and any event after it is refused.
        if (status == 0xFF) {
            const std::uint32_t type = take(1);
            const std::uint32_t length = varLength();
            if (type == 0x51 && length == 3)
                midi.microsecondsPerQuarter = static_cast<int>(take(3));
            else
                at += length;
            ended = type == 0x2F;
        } else if ((status & 0xF0) == 0xC0) {
            midi.programByChannel[channel] = static_cast<int>(take(1));
        } else if ((status & 0xF0) == 0x90 || (status & 0xF0) == 0x80) {
            const int key = static_cast<int>(take(1));
            const int velocity = static_cast<int>(take(1));
            // A note-on with velocity 0 counts as a note-off, as MIDI allows.
            if ((status & 0xF0) == 0x90 && velocity > 0) {
                if (sounding.count({channel, key}))
                    return failed("note started twice");
                sounding[{channel, key}] = {key, velocity, channel, now, 0};
            } else {
                auto note = sounding.find({channel, key});
                if (note == sounding.end())
                    return failed("note-off without a note-on");
                note->second.lengthTicks = now - note->second.startTick;
                midi.notes.push_back(note->second);
                sounding.erase(note);
            }
        } else {
            return failed("unexpected status byte");
        }
    }
    if (!ended)
        return failed("no end of track");
    if (!sounding.empty())
        return failed("notes left sounding");
    // endTick is the tick of the end-of-track event.
    midi.endTick = now;
    return midi;
}
