/*
 * Builds a byte buffer one field at a time. Every writer appends to the same vector, the
 * multi-byte writers are composed from byte() in the order each format needs, and take() hands
 * over the finished buffer.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

// Appends the fixed-width fields of binary file formats.
class ByteWriter {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void text(std::string_view chars)
    {
        for (const char c : chars)
            byte(static_cast<std::uint8_t>(c));
    }
    void le16(std::uint16_t value)
    {
        // Low byte first: 0x1234 is written as 34 12.
        byte(value & 0xFF);
        byte(value >> 8);
    }
    void le32(std::uint32_t value)
    {
        // Low half first, so 0x12345678 becomes 78 56 34 12.
        le16(value & 0xFFFF);
        le16(value >> 16);
    }
    void be16(std::uint16_t value)
    {
        // High byte first: 0x1234 is written as 12 34.
        byte(value >> 8);
        byte(value & 0xFF);
    }
    void be32(std::uint32_t value)
    {
        be16(value >> 16);
        be16(value & 0xFFFF);
    }
    // MIDI's variable-length quantity: 7 bits a byte, most significant first.
    void varLength(std::uint32_t value)
    {
        // Five 7-bit groups cover all 32 bits, since 5 × 7 = 35.
        std::uint8_t groups[5];
        int count = 0;
        // The do-while emits at least one group, so 0 is written as the single byte 00.
        do {
            groups[count++] = value & 0x7F;
            value >>= 7;
        } while (value != 0);
        // The groups were collected least significant first and are written in reverse. Every byte
        // except the last carries the 0x80 continuation bit. For example, 200 gives the groups
        // 0x48 and 0x01, written as 81 48.
        while (count > 1)
            byte(groups[--count] | 0x80);
        byte(groups[0]);
    }
    void append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    std::size_t size() const { return bytes_.size(); }
    // Moves the buffer out, which leaves bytes_ in a valid but unspecified state, so call it once
    // when the writer is finished.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace content
