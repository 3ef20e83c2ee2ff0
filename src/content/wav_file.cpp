/*
 * Serializes a PcmSound as a RIFF/WAVE file with a 44-byte header: a fmt chunk declaring mono
 * 16-bit PCM at the sound's rate, then a data chunk holding each sample little-endian.
 */
#include "wav_file.h"

#include "byte_writer.h"

namespace content {

std::vector<std::uint8_t> encodeWav(const PcmSound& sound)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * bytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);

    ByteWriter out;
    out.text("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of fmt chunk and 8
    // of data header, giving 36 plus the data.
    out.le32(36 + dataSize);
    out.text("WAVE");
    out.text("fmt ");
    out.le32(16);
    out.le16(1);  // PCM
    out.le16(channels);
    out.le32(rate);
    out.le32(rate * channels * bytesPerSample);
    out.le16(channels * bytesPerSample);
    out.le16(bytesPerSample * 8);
    out.text("data");
    out.le32(dataSize);
    for (const std::int16_t sample : sound.samples)
        out.le16(static_cast<std::uint16_t>(sample));
    return out.take();
}

}  // namespace content
