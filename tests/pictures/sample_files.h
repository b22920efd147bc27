#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Picture files made on the spot for the platform tests.

// A baseline JPEG of the image, written by libjpeg (4:2:0, standard tables).
QByteArray jpegFile(const QImage& image, int quality = 90);
// The same as a one-component (greyscale) JPEG of the image's luminance.
QByteArray greyJpegFile(const QImage& image, int quality = 90);
// A four-component (CMYK) JPEG: a valid header that no RGB decode accepts.
QByteArray cmykJpegFile(int width, int height);
// An uncompressed 24-bit bottom-up BMP file of the image.
QByteArray bmpFile(const QImage& image);

// Offset of the first byte of entropy-coded data (just after the first SOS segment).
qsizetype scanDataStart(const QByteArray& jpeg);
// Offset of the first SOF0 marker's segment (at its 0xFF byte).
qsizetype sofStart(const QByteArray& jpeg);

// An image in which neighbouring pixels differ, so that misplaced pixels show.
QImage patternImage(int width, int height);
// An image of one colour.
QImage plainImage(int width, int height, QColor color);

// The bytes of a file under the source tree (VARNOLIX_SOURCE_DIR).
QByteArray sourceFile(const QString& relativePath);
QString sourcePath(const QString& relativePath);
