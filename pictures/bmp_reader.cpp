/*
 * Turns an uncompressed 24-bit bitmap held in memory into RGB rows. The header check runs first
 * and yields a layout whose pixel range lies inside the file. The decoder then indexes by that
 * layout without further bounds checks, so a check dropped from the first step would let the
 * second read past the data.
 */
#include "pictures/bmp_reader.h"

#include "pictures/picture_error.h"

#include <cstdint>

namespace pictures {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t infoHeaderSize = 40;

// Little-endian whatever the host's byte order; the caller must have checked that at + 3 lies
// inside the bytes.
std::uint32_t readU32(std::span<const unsigned char> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

std::uint16_t readU16(std::span<const unsigned char> bytes, std::size_t at) {
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

[[noreturn]] void invalid() {
    throw PictureError("Invalid bitmap");
}

} // namespace

BmpLayout readBmpLayout(std::span<const unsigned char> file) {
    if (file.size() < fileHeaderSize + infoHeaderSize || file[0] != 'B' || file[1] != 'M')
        invalid();
    const std::uint32_t pixelOffset = readU32(file, 10);
    const std::uint32_t headerSize = readU32(file, 14);
    // Both fields are signed 32-bit; widening to 64 bits lets even -2147483648 be negated below.
    const auto width = std::int64_t(std::int32_t(readU32(file, 18)));
    const auto signedHeight = std::int64_t(std::int32_t(readU32(file, 22)));
    const std::uint16_t planes = readU16(file, 26);
    const std::uint16_t bitsPerPixel = readU16(file, 28);
    const std::uint32_t compression = readU32(file, 30);

    // Later header versions (V4, V5) start with the same 40 bytes.
    if (headerSize < infoHeaderSize || fileHeaderSize + headerSize > file.size())
        invalid();
    if (planes != 1 || bitsPerPixel != 24 || compression != 0)
        invalid();
    const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (width <= 0 || height == 0)
        invalid();
    if (exceedsPictureLimit(width, height))
        throw PictureError(tooLargeText(width, height));

    // Rows are padded to 4 bytes: width 5 needs 15 bytes, and (15 + 3) / 4 * 4 gives 16.
    const std::int64_t stride = (width * 3 + 3) / 4 * 4;
    if (pixelOffset < fileHeaderSize + headerSize ||
        std::int64_t{pixelOffset} + stride * height > std::int64_t(file.size()))
        invalid();
    return {int(width), int(height), signedHeight > 0, pixelOffset, std::size_t(stride)};
}

RgbImage decodeBmp(std::span<const unsigned char> file) {
    const BmpLayout layout = readBmpLayout(file);
    RgbImage image{layout.width, layout.height, {}};
    const std::size_t rowBytes = std::size_t(layout.width) * 3;
    image.rgb.resize(rowBytes * std::size_t(layout.height));
    for (int y = 0; y < layout.height; ++y) {
        // Output is top row first, so with 4 rows stored bottom-up, output row 0 comes from stored
        // row 3.
        const int storedRow = layout.bottomUp ? layout.height - 1 - y : y;
        const unsigned char* in = file.data() + layout.pixelOffset + storedRow * layout.stride;
        unsigned char* out = image.rgb.data() + y * rowBytes;
        for (std::size_t x = 0; x < rowBytes; x += 3) {
            out[x] = in[x + 2]; // stored blue, green, red
            out[x + 1] = in[x + 1];
            out[x + 2] = in[x];
        }
    }
    return image;
}

} // namespace pictures
