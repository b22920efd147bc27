/*
 * Makes test pictures in memory and finds places inside JPEG files. An image is flattened by
 * packedRows() into unpadded samples, which the picturegen encoders turn into file bytes; the
 * offset functions share markerSegment(), which walks the JPEG header from segment to segment.
 */
#include "sample_files.h"

#include "tools/picturegen/files/bmp_encoder.h"
#include "tools/picturegen/files/jpeg_encoder.h"

#include <QFile>
#include <QtEndian>

#include <vector>

namespace {

QByteArray bytesOf(const std::vector<unsigned char>& file) {
    return QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
}

// The image's rows without padding, `components` bytes a pixel in the given format.
std::vector<unsigned char> packedRows(const QImage& image, QImage::Format format, int components) {
    // QImage pads each scan line to a multiple of four bytes, so rows are copied one at a time: a
    // 5-pixel RGB888 row takes 15 bytes of a 16-byte line.
    const QImage converted = image.convertToFormat(format);
    std::vector<unsigned char> samples;
    const auto rowBytes = std::size_t(converted.width()) * std::size_t(components);
    for (int y = 0; y < converted.height(); ++y)
        samples.insert(samples.end(), converted.constScanLine(y),
                       converted.constScanLine(y) + rowBytes);
    return samples;
}

QByteArray compress(int width, int height, int components,
                    const std::vector<unsigned char>& samples, int quality) {
    return bytesOf(picturegen::files::encodeJpeg({width, height, components, samples}, quality));
}

// Returns the offset of the marker's 0xFF byte, or -1. The walk relies on each segment having a
// length field, so it suits markers up to the first SOS; the entropy-coded data after that has no
// such structure.
qsizetype markerSegment(const QByteArray& jpeg, unsigned char marker) {
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (static_cast<unsigned char>(jpeg[at + 1]) == marker)
            return at;
        // The big-endian length counts its own two bytes but not the marker's: a segment at 2 with
        // length 16 is followed by one at 20.
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return -1;
}

} // namespace

QByteArray jpegFile(const QImage& image, int quality) {
    return compress(image.width(), image.height(), 3, packedRows(image, QImage::Format_RGB888, 3),
                    quality);
}

QByteArray greyJpegFile(const QImage& image, int quality) {
    return compress(image.width(), image.height(), 1,
                    packedRows(image, QImage::Format_Grayscale8, 1), quality);
}

QByteArray cmykJpegFile(int width, int height) {
    return compress(width, height, 4,
                    std::vector<unsigned char>(std::size_t(width) * height * 4, 100), 90);
}

QByteArray bmpFile(const QImage& image) {
    return bytesOf(picturegen::files::encodeBmp(
        {image.width(), image.height(), packedRows(image, QImage::Format_RGB888, 3)}));
}

qsizetype scanDataStart(const QByteArray& jpeg) {
    const qsizetype sos = markerSegment(jpeg, 0xDA);
    // An SOS at 607 with length 12 puts the data at 621. A missing SOS stays -1.
    return sos < 0 ? -1 : sos + 2 + qFromBigEndian<quint16>(jpeg.constData() + sos + 2);
}

qsizetype sofStart(const QByteArray& jpeg) {
    // 0xC0 is the baseline frame header, so a progressive JPEG, which uses 0xC2, gives -1.
    return markerSegment(jpeg, 0xC0);
}

// Red stays within 20 to 219, green within 10 to 239 and blue within 0 to 239. The pixel at (0, 0)
// is (20, 10, 0), its right neighbour (27, 10, 3) and the one below (21, 15, 11), so a shift
// either way shows.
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

// An unreadable file gives empty bytes, not an error.
QByteArray sourceFile(const QString& relativePath) {
    QFile file(sourcePath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
