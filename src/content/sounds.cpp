/*
 * Synthesizes the program's sounds: two short mono PCM effects at 22050 Hz, built sample by sample
 * from sines, and MIDI songs. song draws its choices from a small deterministic generator seeded
 * from the song number. Each number therefore always yields the same notes, while different
 * numbers vary key, tempo, instrument and melody.
 */
#include "sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace content {
namespace {

constexpr int kSampleRate = 22050;

std::int16_t toSample(double value)
{
    // Clamping first and scaling by 32000 rather than 32767 keeps the rounded result within int16
    // range.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32000.0));
}

// Deterministic, so every build writes the same songs.
class Lcg {
public:
    // Multiplying spreads the seed so that neighbouring song numbers start from unrelated states;
    // unsigned arithmetic wraps modulo 2^32.
    explicit Lcg(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    int below(int bound)
    {
        state_ = state_ * 1664525u + 1013904223u;
        // Takes the upper 16 bits, since the low bits of a power-of-two-modulus generator repeat
        // quickly. bound must be positive.
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t state_;
};

}  // namespace

PcmSound clickSound()
{
    PcmSound sound;
    sound.sampleRate = kSampleRate;
    // 30 ms at 22050 Hz is 661 samples.
    const int length = kSampleRate * 30 / 1000;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // With a 4 ms time constant, the click falls to about 5% of its start by 12 ms.
        const double decay = std::exp(-t / 0.004);
        const double tone = 0.7 * std::sin(2 * std::numbers::pi * 2000 * t) + 0.3 * std::sin(2 * std::numbers::pi * 700 * t);
        sound.samples.push_back(toSample(0.8 * decay * tone));
    }
    return sound;
}

PcmSound refusalSound()
{
    PcmSound sound;
    sound.sampleRate = kSampleRate;
    const int length = kSampleRate * 350 / 1000;
    // Ramps of 10 ms (220.5 samples) at both ends avoid clicks. The envelope is the smallest of 1,
    // the rise and the fall.
    const double ramp = 0.01 * kSampleRate;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double envelope = std::min({1.0, i / ramp, (length - i) / ramp});
        // Odd harmonics of a low tone: a square-like buzz without aliasing.
        double buzz = 0;
        for (int harmonic = 1; harmonic <= 15; harmonic += 2)
            buzz += std::sin(2 * std::numbers::pi * 110 * harmonic * t) / harmonic;
        sound.samples.push_back(toSample(0.5 * envelope * buzz));
    }
    return sound;
}

MidiSong song(int number)
{
    // Gentle General MIDI instruments: piano, electric piano, celesta, music box,
    // vibraphone, marimba, nylon guitar, harp, flute, clarinet, violin, recorder.
    constexpr std::array kInstruments{0, 4, 8, 10, 11, 12, 24, 46, 73, 71, 40, 74};
    constexpr std::array kPentatonic{0, 2, 4, 7, 9};
    constexpr int kBeats = 12;
    constexpr int kTicksPerQuarter = 480;
    constexpr int kAcousticBass = 32;

    Lcg random(static_cast<std::uint32_t>(number) + 1);
    // root ranges over 55 to 66 and bpm over 120 to 179. For example, number 3 gives root 58 and
    // bpm 141, so microsecondsPerQuarter is 425531.
    const int root = 55 + (number * 5) % 12;
    const int bpm = 120 + (number * 7) % 60;

    MidiSong result;
    result.ticksPerQuarter = kTicksPerQuarter;
    result.microsecondsPerQuarter = 60'000'000 / bpm;
    // Channel 0 plays the melody on the instrument picked by number; channel 1 plays the bass.
    result.programs = {kInstruments[static_cast<std::size_t>(number) % kInstruments.size()], kAcousticBass};

    const std::uint32_t end = kBeats * kTicksPerQuarter;
    int degree = 5;  // two octaves of the scale, start in the middle
    std::uint32_t tick = 0;
    while (tick < end) {
        // A note is a quarter one time in three and an eighth otherwise, clipped at the end of the
        // 12 beats (5760 ticks).
        const std::uint32_t length = std::min<std::uint32_t>(random.below(3) == 0 ? kTicksPerQuarter : kTicksPerQuarter / 2, end - tick);
        // The melody walks by -2 to +2 scale steps and stays within degrees 0 to 9, i.e. two
        // octaves of the pentatonic scale.
        degree = std::clamp(degree + random.below(5) - 2, 0, 9);
        const bool last = tick + length >= end;
        // The final note is forced to degree 5, which is root + 12, so every song ends on its
        // root.
        const int step = last ? 5 : degree;
        const int key = root + 12 * (step / 5) + kPentatonic[static_cast<std::size_t>(step % 5)];
        // Each note is 20 ticks shorter than its slot, so consecutive notes are separated.
        result.notes.push_back({key, 96, 0, tick, length - 20});
        tick += length;
    }
    for (std::uint32_t bar = 0; bar < kBeats / 4; ++bar) {
        // One bass note per 4-beat bar, three bars in all, an octave below root, alternating
        // between root and fifth (+7).
        const int bassKey = root - 12 + (bar % 2 == 1 ? 7 : 0);
        result.notes.push_back({bassKey, 80, 1, bar * 4 * kTicksPerQuarter, 4 * kTicksPerQuarter - 40});
    }
    return result;
}

}  // namespace content
