/*
 * Serialises an RGB image into a complete bitmap file in memory. The buffer is created zeroed at
 * its final size and the header fields are stored low byte first at fixed offsets, so fields that
 * are not written stay zero. The pixels follow with rows and channel order reversed.
 */
#include "tools/picturegen/files/bmp_encoder.h"

#include <cstdint>

namespace picturegen::files {

namespace {

void put16(std::vector<unsigned char>& out, std::size_t at, std::uint16_t v) {
    out[at] = v & 0xff;
    out[at + 1] = v >> 8;
}

void put32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = (v >> (8 * i)) & 0xff;
}

} // namespace

std::vector<unsigned char> encodeBmp(const pictures::RgbImage& image) {
    constexpr std::uint32_t pixelOffset = 54;
    // Rounds the row up to a multiple of four bytes: a width of 153 needs 459 bytes and gets a
    // stride of 460. The padding byte keeps its zero.
    const std::uint32_t stride = (std::uint32_t(image.width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * std::uint32_t(image.height);
    std::vector<unsigned char> out(pixelOffset + pixelBytes);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, pixelOffset + pixelBytes);
    put32(out, 10, pixelOffset);
    put32(out, 14, 40);
    put32(out, 18, std::uint32_t(image.width));
    put32(out, 22, std::uint32_t(image.height));
    put16(out, 26, 1);
    put16(out, 28, 24);
    put32(out, 34, pixelBytes);
    for (int y = 0; y < image.height; ++y) {
        // A positive height in the header means bottom-up rows, so image row 0 goes last.
        const std::size_t row = pixelOffset + std::size_t(image.height - 1 - y) * stride;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgb[(std::size_t(y) * image.width + x) * 3];
            // The format stores blue first, then green and red.
            out[row + x * 3] = p[2];
            out[row + x * 3 + 1] = p[1];
            out[row + x * 3 + 2] = p[0];
        }
    }
    return out;
}

} // namespace picturegen::files
