/*
 * Builds small valid media files and damaged copies of them as byte strings. Pictures are drawn
 * and encoded with Qt, and the sound and song come from the content encoders. The damaged variants
 * rewrite size fields in the headers or cut the bytes in half. Each huge variant starts from a
 * valid file and changes only the declared dimensions or chunk lengths, so the rest still parses.
 * The PNG variant also recomputes its header checksum.
 */
#include "broken_files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "content/midi_file.h"
#include "content/wav_file.h"

namespace broken {
namespace {

// Draws a gradient, so every encoder gets varying data. Throws if Qt cannot write the format.
std::string encode(int width, int height, const char* format, bool progressive = false) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image)) throw std::runtime_error(std::string("cannot write ") + format);
    return bytes.toStdString();
}

// Writes the low size bytes of value, most significant first; 0x01020304 with size 2 writes 03 04.
// bytes must already hold at + size bytes.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

// Writes four bytes, least significant first.
void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Computes a bitwise CRC-32 over bytes [from, to), as PNG chunks use: an all-ones start, the
// reflected polynomial and a final inversion. 0u - (crc & 1u) is all ones when the low bit is set,
// so the polynomial is applied without a branch.
std::uint32_t crc32(const std::string& bytes, std::size_t from, std::size_t to) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

std::string jpeg(int width, int height) { return encode(width, height, "JPG"); }
std::string progressiveJpeg(int width, int height) { return encode(width, height, "JPG", true); }
std::string png(int width, int height) { return encode(width, height, "PNG"); }
std::string bmp(int width, int height) { return encode(width, height, "BMP"); }

// The frame header of a small, whole JPEG rewritten: the data that follows decodes a small
// picture, but a decoder that trusts the header sets out to fill width x height pixels.
std::string hugeJpeg(int width, int height) {
    std::string bytes = jpeg();
    // Scans from after the two-byte start marker for the first baseline or progressive frame
    // marker. The bound at + 9 < size keeps the writes at at + 5 to at + 8 inside the string.
    for (std::size_t at = 2; at + 9 < bytes.size(); ++at) {
        unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        if (static_cast<unsigned char>(bytes[at]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // In the frame header, height follows the two-byte length and the one-byte precision,
            // and width comes next.
            putBigEndian(bytes, at + 5, static_cast<std::uint32_t>(height), 2);
            putBigEndian(bytes, at + 7, static_cast<std::uint32_t>(width), 2);
            return bytes;
        }
    }
    throw std::runtime_error("no frame header in the JPEG");
}

// IHDR rewritten with a checksum that fits, so that the header itself is valid.
std::string hugePng(int width, int height) {
    // PNG layout: an 8-byte signature, the IHDR length at 8, its type at 12, width at 16, height
    // at 20, five more header bytes, then the CRC at 29. The CRC covers the type and data, bytes
    // 12 to 28.
    std::string bytes = png();
    putBigEndian(bytes, 16, static_cast<std::uint32_t>(width), 4);
    putBigEndian(bytes, 20, static_cast<std::uint32_t>(height), 4);
    putBigEndian(bytes, 29, crc32(bytes, 12, 29), 4);
    return bytes;
}

std::string hugeBmp(int width, int height) {
    // Width and height sit in the info header, after the 14-byte file header and the info header's
    // 4-byte size.
    std::string bytes = bmp();
    putLittleEndian(bytes, 18, static_cast<std::uint32_t>(width));
    putLittleEndian(bytes, 22, static_cast<std::uint32_t>(height));
    return bytes;
}

// Halving rounds down, so a 7-byte string keeps 3.
std::string firstHalf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

std::string wav() {
    content::PcmSound sound;
    // Fills 2205 samples of a sine with amplitude 8000, stepping 0.125 radians per sample.
    for (int i = 0; i < 2205; ++i) sound.samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.125)));
    return asText(content::encodeWav(sound));
}

std::string midi() {
    content::MidiSong song;
    // Two back-to-back notes on channel 0, keys 60 and 64, 240 ticks each.
    song.notes = {{60, 90, 0, 0, 240}, {64, 90, 0, 240, 240}};
    return asText(content::encodeMidi(song));
}

std::string wavDeclaringGigabytes() {
    std::string bytes = wav();
    // The RIFF size at 4 and the data chunk's size, four bytes after its tag, now claim gigabytes,
    // while only 4410 sample bytes follow.
    putLittleEndian(bytes, 4, 0xFFFFFFF0u);
    std::size_t data = bytes.find("data");
    putLittleEndian(bytes, data + 4, 0xFFFFFF00u);
    return bytes;
}

std::string midiDeclaringGigabytes() {
    std::string bytes = midi();
    std::size_t track = bytes.find("MTrk");
    // readMidi refuses this file, because the track length no longer matches the bytes that
    // follow.
    putBigEndian(bytes, track + 4, 0x7FFFFFF0u, 4);
    return bytes;
}

}  // namespace broken
