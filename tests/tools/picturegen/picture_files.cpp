/*
 * Locates, reads and decodes the committed pictures for the tests, and works out the rows that
 * bound a card's character and text.
 */
#include "picture_files.h"

#include "pictures/picture.h"
#include "pictures/rounding.h"
#include "tools/picturegen/files/card_files.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

QString assetPath(const QString& relative) {
    return qEnvironmentVariable("VARNOLIX_SOURCE_DIR") + "/assets/" + relative;
}

QString cardAssetName(int cardNumber) {
    return QString::fromStdString(picturegen::files::cardFileName(cardNumber));
}

QByteArray readAsset(const QString& relative) {
    QFile file(assetPath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing asset " + relative.toStdString());
    return file.readAll();
}

QImage shownPixels(const QByteArray& file) {
    return pictures::Picture::fromFileBytes(file).pixels();
}

CardBandLimits bandLimits(int cardHeight) {
    // Dividing by 2.0 keeps the half for the rounding: height 191 gives 95.5, so 96 and limits 95
    // and 96; height 177 gives 88 and 95.
    const int half = pictures::roundHalfEven(cardHeight / 2.0);
    return {std::min(95, half), std::max(95, half)};
}
