/*
 * Builds small JPEG and BMP files in memory, so that tests know the exact pixels behind each file
 * and can cut or patch it at a chosen byte. The JPEG makers pack an image into gapless samples and
 * hand them to one libjpeg routine, while the BMP maker writes header and rows by hand. The offset
 * finders walk the segments of a finished JPEG and return -1 when the marker is not met. Files
 * from the source tree are found through an environment variable.
 */
#include "sample_files.h"

#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {

// Compresses rows of `components` samples per pixel in `space`.
QByteArray compress(int width, int height, int components, J_COLOR_SPACE space, int quality,
                    const std::vector<unsigned char>& samples) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which can already report
    // errors through it.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // Null and 0 make libjpeg allocate the output itself and enlarge it as needed. Pointer and
    // size are final only after jpeg_finish_compress, and the memory is then ours to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, so that comes first; they also set a quality, so the
    // wanted one comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg wants a non-const row pointer although it only reads from it. Writing the row
        // advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<unsigned char*>(samples.data()) +
                       std::size_t(cinfo.next_scanline) * width * components;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray file(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return file;
}

// Steps from segment to segment, starting behind the two SOI bytes. A length counts its own two
// bytes but not the marker: a segment at 2 with length 16 is followed by one at 2 + 2 + 16 = 20.
// This holds only up to the first SOS segment, because the entropy-coded data after it carry no
// length.
qsizetype markerSegment(const QByteArray& jpeg, unsigned char marker) {
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (static_cast<unsigned char>(jpeg[at + 1]) == marker)
            return at;
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return -1;
}

void putLe32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

QByteArray jpegFile(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> samples;
    // Copied row by row because QImage pads its lines to a multiple of 4 bytes, while compress
    // expects none: 5 RGB pixels fill 15 of 16 bytes.
    for (int y = 0; y < rgb.height(); ++y)
        samples.insert(samples.end(), rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3);
    return compress(rgb.width(), rgb.height(), 3, JCS_RGB, quality, samples);
}

QByteArray greyJpegFile(const QImage& image, int quality) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> samples;
    for (int y = 0; y < grey.height(); ++y)
        samples.insert(samples.end(), grey.constScanLine(y), grey.constScanLine(y) + grey.width());
    return compress(grey.width(), grey.height(), 1, JCS_GRAYSCALE, quality, samples);
}

QByteArray cmykJpegFile(int width, int height) {
    return compress(width, height, 4, JCS_CMYK, 90,
                    std::vector<unsigned char>(std::size_t(width) * height * 4, 100));
}

QByteArray bmpFile(const QImage& image) {
    // Rounds a row up to a multiple of 4 bytes: width 5 gives (15 + 3) / 4 * 4 = 16.
    const int stride = (image.width() * 3 + 3) / 4 * 4;
    // The zero fill also serves the header fields not set below, such as compression, where 0
    // means uncompressed.
    QByteArray file(54 + qsizetype(stride) * image.height(), '\0');
    file[0] = 'B';
    file[1] = 'M';
    putLe32(file, 2, quint32(file.size()));
    // The pixels follow the 14-byte file header and the 40-byte info header.
    putLe32(file, 10, 54);
    putLe32(file, 14, 40);
    putLe32(file, 18, quint32(image.width()));
    putLe32(file, 22, quint32(image.height()));
    file[26] = 1;
    file[28] = 24;
    putLe32(file, 34, quint32(stride * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // A positive height means bottom-up rows, so image row 0 is stored last.
        char* row = file.data() + 54 + qsizetype(image.height() - 1 - y) * stride;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
        }
    }
    return file;
}

qsizetype scanDataStart(const QByteArray& jpeg) {
    const qsizetype sos = markerSegment(jpeg, 0xDA);
    // Skips the two marker bytes and the segment's counted length.
    return sos < 0 ? -1 : sos + 2 + qFromBigEndian<quint16>(jpeg.constData() + sos + 2);
}

qsizetype sofStart(const QByteArray& jpeg) {
    return markerSegment(jpeg, 0xC0);
}

// The remainders keep the channels in range without wrapping: red 20 to 219, green 10 to 239, blue
// 0 to 239.
QImage patternImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, qRgb((x * 7 + y) % 200 + 20, (y * 5) % 230 + 10, (x * 3 + y * 11) % 240));
    return image;
}

QImage plainImage(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QString sourcePath(const QString& relativePath) {
    return qEnvironmentVariable("VARNOLIX_SOURCE_DIR") + u'/' + relativePath;
}

// A file that cannot be opened gives an empty array, so callers have to check for that or let the
// decoder refuse it.
QByteArray sourceFile(const QString& relativePath) {
    QFile file(sourcePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
