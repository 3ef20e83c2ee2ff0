/*
 * Encodes a MidiSong as a format-0 Standard MIDI File with one track. trackBody writes a tempo
 * meta event, then a program change for each channel up to 16, then the notes as time-sorted
 * note-on and note-off events with delta times, and finally an end-of-track event. encodeMidi
 * wraps that body in the MThd header and an MTrk chunk. The body is built first because the chunk
 * header needs its length.
 */
#include "midi_file.h"

#include "byte_writer.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

// An event at an absolute tick, turned into a delta time when the track is written.
struct TimedEvent {
    std::uint32_t tick;
    // Note-offs sort before note-ons at the same tick so repeated keys retrigger.
    int order;
    std::array<std::uint8_t, 3> message;
};

// MIDI data bytes must stay below 0x80. For example, key 130 becomes 127 instead of setting the
// status bit.
std::uint8_t clamp7(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

std::vector<TimedEvent> noteEvents(const std::vector<MidiNote>& notes)
{
    std::vector<TimedEvent> events;
    for (const MidiNote& note : notes) {
        // Only the low 4 bits are kept, so channel 17 lands on channel 1.
        const auto channel = static_cast<std::uint8_t>(note.channel & 0x0F);
        events.push_back({note.startTick + note.lengthTicks, 0,
                          {static_cast<std::uint8_t>(0x80 | channel), clamp7(note.key), 0}});
        events.push_back({note.startTick, 1,
                          {static_cast<std::uint8_t>(0x90 | channel), clamp7(note.key), clamp7(note.velocity)}});
    }
    // Sorting on tick, then order, means a note that ends at tick 96 is switched off before a
    // same-key note starting at 96 is switched on. stable_sort keeps the insertion order of events
    // that tie on both.
    std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    return events;
}

std::vector<std::uint8_t> trackBody(const MidiSong& song)
{
    ByteWriter track;
    track.varLength(0);
    track.byte(0xFF);
    track.byte(0x51);
    track.byte(3);
    // Only the low 24 bits go into the 3-byte tempo field, high byte first.
    const auto tempo = static_cast<std::uint32_t>(song.microsecondsPerQuarter);
    track.byte((tempo >> 16) & 0xFF);
    track.byte((tempo >> 8) & 0xFF);
    track.byte(tempo & 0xFF);

    // Program i is assigned to channel i at delta 0, so every instrument is set before the first
    // note.
    for (std::size_t channel = 0; channel < song.programs.size() && channel < 16; ++channel) {
        track.varLength(0);
        track.byte(static_cast<std::uint8_t>(0xC0 | channel));
        track.byte(clamp7(song.programs[channel]));
    }

    std::uint32_t now = 0;
    for (const TimedEvent& event : noteEvents(song.notes)) {
        // The events are sorted, so event.tick never falls below now and the delta cannot wrap.
        track.varLength(event.tick - now);
        now = event.tick;
        for (const std::uint8_t b : event.message)
            track.byte(b);
    }

    // The end-of-track meta event FF 2F 00 closes the track chunk.
    track.varLength(0);
    track.byte(0xFF);
    track.byte(0x2F);
    track.byte(0);
    return track.take();
}

}  // namespace

std::vector<std::uint8_t> encodeMidi(const MidiSong& song)
{
    const std::vector<std::uint8_t> body = trackBody(song);
    ByteWriter file;
    file.text("MThd");
    // Header length 6, format 0, one track, and ticks per quarter note as the time division.
    file.be32(6);
    file.be16(0);
    file.be16(1);
    file.be16(static_cast<std::uint16_t>(song.ticksPerQuarter));
    file.text("MTrk");
    // The chunk length counts only the body bytes, which is why the body is built before the
    // header is written.
    file.be32(static_cast<std::uint32_t>(body.size()));
    file.append(body);
    return file.take();
}

}  // namespace content
