#include "pictures/jpeg_decoder.h"

#include "pictures/picture_error.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace pictures {

namespace {

// Bounds libjpeg's whole-image buffers (progressive or multi-scan files), which it would
// otherwise size from the declared dimensions alone.
constexpr long maxDecoderMemory = 512L * 1024 * 1024;

struct ErrorTrap {
    jpeg_error_mgr manager; // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
};

[[noreturn]] void leaveDecoder(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

void ignoreMessage(j_common_ptr, int) {}

// One libjpeg decompression from memory. Each step returns false when libjpeg raised an
// error; the steps keep no C++ objects alive across the jump back.
class Decompression {
public:
    explicit Decompression(std::span<const unsigned char> file) : file_(file) {
        cinfo_.err = jpeg_std_error(&trap_.manager);
        trap_.manager.error_exit = leaveDecoder;
        trap_.manager.emit_message = ignoreMessage;
    }
    ~Decompression() { jpeg_destroy_decompress(&cinfo_); }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;

    bool readHeader() {
        if (setjmp(trap_.jump))
            return false;
        jpeg_create_decompress(&cinfo_);
        cinfo_.mem->max_memory_to_use = maxDecoderMemory;
        jpeg_mem_src(&cinfo_, file_.data(), static_cast<unsigned long>(file_.size()));
        jpeg_read_header(&cinfo_, TRUE);
        return true;
    }

    // With `reduced`, libjpeg's first pass over the whole picture chooses the palette here.
    bool start(bool reduced = false) {
        if (setjmp(trap_.jump))
            return false;
        cinfo_.scale_num = 1;
        cinfo_.scale_denom = 1;
        cinfo_.out_color_space = JCS_RGB;
        cinfo_.dct_method = JDCT_ISLOW;
        cinfo_.do_fancy_upsampling = TRUE;
        cinfo_.quantize_colors = reduced ? TRUE : FALSE;
        cinfo_.desired_number_of_colors = reducedColourCount;
        cinfo_.two_pass_quantize = TRUE;
        cinfo_.dither_mode = JDITHER_FS;
        jpeg_start_decompress(&cinfo_);
        return true;
    }

    // rows must hold output_height rows of output_width RGB pixels.
    bool readRows(unsigned char* rows) {
        if (setjmp(trap_.jump))
            return false;
        const std::size_t stride = std::size_t{cinfo_.output_width} * 3;
        // A reduced picture comes as palette indices, one row at a time in libjpeg's own memory.
        JSAMPARRAY indices =
            cinfo_.quantize_colors
                ? (*cinfo_.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo_), JPOOL_IMAGE,
                                              cinfo_.output_width, 1)
                : nullptr;
        while (cinfo_.output_scanline < cinfo_.output_height) {
            JSAMPROW row = rows + cinfo_.output_scanline * stride;
            if (!indices) {
                jpeg_read_scanlines(&cinfo_, &row, 1);
                continue;
            }
            jpeg_read_scanlines(&cinfo_, indices, 1);
            for (JDIMENSION x = 0; x < cinfo_.output_width; ++x)
                for (int c = 0; c < 3; ++c)
                    row[x * 3 + c] = cinfo_.colormap[c][indices[0][x]];
        }
        jpeg_finish_decompress(&cinfo_);
        return true;
    }

    [[noreturn]] void fail() const {
        throw PictureError("JPEG error #" + std::to_string(trap_.manager.msg_code));
    }

    JpegSize checkedSize() const {
        if (exceedsPictureLimit(cinfo_.image_width, cinfo_.image_height))
            throw PictureError(tooLargeText(cinfo_.image_width, cinfo_.image_height));
        return {static_cast<int>(cinfo_.image_width), static_cast<int>(cinfo_.image_height)};
    }

    int outputWidth() const { return static_cast<int>(cinfo_.output_width); }
    int outputHeight() const { return static_cast<int>(cinfo_.output_height); }

private:
    std::span<const unsigned char> file_;
    ErrorTrap trap_{};
    jpeg_decompress_struct cinfo_{}; // zeroed, so destroying it before creation is harmless
};

} // namespace

JpegSize readJpegSize(std::span<const unsigned char> file) {
    Decompression jpeg(file);
    if (!jpeg.readHeader())
        jpeg.fail();
    return jpeg.checkedSize();
}

namespace {

RgbImage decodeJpegTo(std::span<const unsigned char> file, bool reduced) {
    Decompression jpeg(file);
    if (!jpeg.readHeader())
        jpeg.fail();
    jpeg.checkedSize();
    if (!jpeg.start(reduced))
        jpeg.fail();
    RgbImage image{jpeg.outputWidth(), jpeg.outputHeight(), {}};
    image.rgb.resize(std::size_t(image.width) * std::size_t(image.height) * 3);
    if (!jpeg.readRows(image.rgb.data()))
        jpeg.fail();
    return image;
}

} // namespace

RgbImage decodeJpeg(std::span<const unsigned char> file) {
    return decodeJpegTo(file, false);
}

RgbImage decodeJpegReduced(std::span<const unsigned char> file) {
    return decodeJpegTo(file, true);
}

} // namespace pictures
