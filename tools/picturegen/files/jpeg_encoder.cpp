/*
 * Compresses raw samples into a JPEG held in memory by driving libjpeg through its fixed order of
 * calls: create, destination, input description, defaults, overrides, start, scanlines, finish.
 * The overload for RGB images wraps its pixels as three-component samples and takes the same path.
 */
#include "tools/picturegen/files/jpeg_encoder.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace picturegen::files {

namespace {

J_COLOR_SPACE colourSpaceOf(int components) {
    switch (components) {
    case 1:
        return JCS_GRAYSCALE;
    case 4:
        return JCS_CMYK;
    default:
        return JCS_RGB;
    }
}

} // namespace

std::vector<unsigned char> encodeJpeg(const JpegSamples& pixels, int quality,
                                      std::optional<int> dotsPerInch) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    // The standard handler reports a fatal error on stderr and ends the process, so such an error
    // does not come back as an exception.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(pixels.width);
    cinfo.image_height = JDIMENSION(pixels.height);
    cinfo.input_components = pixels.components;
    cinfo.in_color_space = colourSpaceOf(pixels.components);
    // Derives the file's colour space and sampling from in_color_space, so that must be set first.
    // It also resets quality and density, so those must come after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (dotsPerInch) {
        // Unit 1 means dots per inch; the default of 0 gives only an aspect ratio.
        cinfo.density_unit = 1;
        cinfo.X_density = UINT16(*dotsPerInch);
        cinfo.Y_density = UINT16(*dotsPerInch);
    }
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = std::size_t(pixels.width) * std::size_t(pixels.components);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.samples.data() + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> file(buffer, buffer + size);
    // libjpeg allocated this buffer with malloc and leaves it to the caller; destroying the
    // compressor does not release it.
    std::free(buffer);
    return file;
}

std::vector<unsigned char> encodeJpeg(const pictures::RgbImage& image, int quality,
                                      std::optional<int> dotsPerInch) {
    return encodeJpeg({image.width, image.height, 3, image.rgb}, quality, dotsPerInch);
}

} // namespace picturegen::files
