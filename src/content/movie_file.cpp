#include "movie_file.h"

#include "byte_writer.h"

namespace content {
namespace {

constexpr int kTwipsPerPixel = 20;  // SWF measures in twentieths of a pixel
constexpr int kWidth = 550 * kTwipsPerPixel;
constexpr int kHeight = 400 * kTwipsPerPixel;
constexpr int kRectBits = 15;       // enough for the larger of the two extents, signed

// The frame rectangle: a 5-bit field width, then xmin, xmax, ymin, ymax, padded to a byte.
std::vector<std::uint8_t> frameRect()
{
    std::vector<std::uint8_t> bytes;
    std::uint64_t bits = 0;
    int count = 0;
    auto put = [&](std::uint32_t value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            bits = (bits << 1) | ((value >> i) & 1u);
            if (++count == 8) {
                bytes.push_back(static_cast<std::uint8_t>(bits));
                bits = 0;
                count = 0;
            }
        }
    };
    put(kRectBits, 5);
    for (const int value : {0, kWidth, 0, kHeight})
        put(static_cast<std::uint32_t>(value), kRectBits);
    if (count > 0)
        put(0, 8 - count);
    return bytes;
}

// A short tag header: the tag code in the upper ten bits, the length in the lower six.
void tag(ByteWriter& out, int code, int length) { out.le16(static_cast<std::uint16_t>((code << 6) | length)); }

}  // namespace

std::vector<std::uint8_t> encodeStandInMovie()
{
    ByteWriter body;
    body.append(frameRect());
    body.le16(12 << 8);  // 12 frames a second, 8.8 fixed point
    body.le16(1);        // one frame
    tag(body, 9, 3);     // SetBackgroundColor
    body.byte(0x40);
    body.byte(0x60);
    body.byte(0x90);
    tag(body, 1, 0);     // ShowFrame
    tag(body, 0, 0);     // End

    ByteWriter file;
    file.text("FWS");
    file.byte(6);
    file.le32(static_cast<std::uint32_t>(8 + body.size()));
    file.append(body.take());
    return file.take();
}

}  // namespace content
