#pragma once
#include <cstdint>
#include <vector>

namespace content {

// Mono 16-bit PCM, the only kind of sound the program's stand-in content needs.
struct PcmSound {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
};

// A complete RIFF/WAVE file.
std::vector<std::uint8_t> encodeWav(const PcmSound& sound);

}  // namespace content
