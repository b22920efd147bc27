/*
 * Finds the committed pictures, reads them and decodes JPEGs to packed RGB rows, and works out the
 * rows between which a card's character and text must part.
 */
#include "picture_files.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>

QString assetPath(const QString& relative) {
    return qEnvironmentVariable("VARNOLIX_SOURCE_DIR") + "/assets/" + relative;
}

QString cardAssetName(int cardNumber) {
    // Pads to two digits with zeros: 7 gives cards/07.jpg.
    return QStringLiteral("cards/%1.jpg").arg(cardNumber, 2, 10, QLatin1Char('0'));
}

QByteArray readAsset(const QString& relative) {
    QFile file(assetPath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing asset " + relative.toStdString());
    return file.readAll();
}

DecodedPicture decodeJpeg(const QByteArray& file) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    // Must be set before the create call, which already reports its errors through it. The
    // standard handler ends the process on a fatal error.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);
    // The output size is settled only once decompression has started.
    DecodedPicture picture{int(cinfo.output_width), int(cinfo.output_height), {}};
    picture.rgb.resize(std::size_t(picture.width) * picture.height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each read advances output_scanline, which moves the target row and ends the loop.
        JSAMPROW row = &picture.rgb[std::size_t(cinfo.output_scanline) * picture.width * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return picture;
}

CardBandLimits bandLimits(int cardHeight) {
    const int half = int(std::nearbyint(cardHeight / 2.0)); // default rounding: halves to even
    // Height 177 gives 88 and 95, height 191 gives 95 and 96, height 190 gives 95 twice.
    return {std::min(95, half), std::max(95, half)};
}
