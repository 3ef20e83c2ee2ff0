/*
 * Checks the content writers against decoders that do not share their code. A WAV from encodeWav
 * is loaded by SDL and must give back the same rate, mono 16-bit little-endian format and samples.
 * A MIDI from encodeMidi is parsed by the test's own reader and must give back the tempo,
 * resolution, programs and every note. Both note lists are sorted by one key before comparing,
 * because the reader returns notes in note-off order.
 */
#include "content/midi_file.h"
#include "content/wav_file.h"
#include "midi_reader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// SDL is the decoder the program plays these files with.
TEST(WavFile, DecodesToTheSamePcm)
{
    content::PcmSound sound;
    sound.sampleRate = 11025;
    // Covers zero, plus and minus one, and both 16-bit extremes.
    sound.samples = {0, 1, -1, 32767, -32768, 1234, -4321};
    const std::vector<std::uint8_t> bytes = content::encodeWav(sound);

    SDL_AudioSpec spec{};
    Uint8* pcm = nullptr;
    Uint32 length = 0;
    // Passing freesrc = 1 lets SDL close the memory stream itself.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &pcm, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 11025);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // length is in bytes, and a mono 16-bit sample takes two of them.
    std::vector<std::int16_t> decoded(length / 2);
    std::memcpy(decoded.data(), pcm, decoded.size() * 2);
    SDL_FreeWAV(pcm);
    EXPECT_EQ(decoded, sound.samples);
}

// The tuple order (start, channel, key, velocity, length) serves as the sort key and gives gtest a
// printable comparison.
auto asTuple(const content::MidiNote& n)
{
    return std::tuple(n.startTick, n.channel, n.key, n.velocity, n.lengthTicks);
}

std::vector<content::MidiNote> sortedByStart(std::vector<content::MidiNote> notes)
{
    std::sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) { return asTuple(a) < asTuple(b); });
    return notes;
}

// Delta times straddle the 1-, 2-, 3- and 4-byte forms of the variable-length
// quantity; the same key ends and starts again at tick 480 on channel 0.
TEST(MidiFile, NotesTempoAndProgramsReadBack)
{
    content::MidiSong song;
    song.ticksPerQuarter = 96;
    song.microsecondsPerQuarter = 428571;
    song.programs = {73, 32};
    // The fields are listed as key, velocity, channel, start tick and length. The lengths 127/128
    // and 16383/16384 sit on each side of the 1- and 2-byte limits, and 2097152 is the smallest
    // 4-byte value. The second note starts at tick 480, exactly where the first ends, so the
    // reader accepts it only if the writer puts the note-off first.
    song.notes = {
        {60, 100, 0, 0, 480},
        {60, 90, 0, 480, 127},
        {43, 70, 1, 0, 128},
        {64, 80, 0, 1000, 16383},
        {67, 80, 1, 20000, 16384},
        {72, 60, 0, 40000, 2097152},
    };
    const ReadMidi read = readMidi(content::encodeMidi(song));
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.format, 0);
    EXPECT_EQ(read.ticksPerQuarter, 96);
    EXPECT_EQ(read.microsecondsPerQuarter, 428571);
    EXPECT_EQ(read.programByChannel, (std::map<int, int>{{0, 73}, {1, 32}}));
    // The track ends at the last note-off: 40000 + 2097152 = 2137152 ticks.
    EXPECT_EQ(read.endTick, 40000u + 2097152u);

    const auto expected = sortedByStart(song.notes);
    const auto actual = sortedByStart(read.notes);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(asTuple(actual[i]), asTuple(expected[i])) << "note " << i;
}

}  // namespace
