#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The committed pictures under assets/, and what the program shows of them.

QString assetPath(const QString& relative);
QString cardAssetName(int cardNumber); // "cards/07.jpg"
QByteArray readAsset(const QString& relative);

// The picture's pixels as the program decodes them for the screen.
QImage shownPixels(const QByteArray& file);

// The rows the prompt's cover may start at on a card of the given height: show-character mode
// covers from row 95, show-explanation mode from round(h / 2), halves to even. The character
// must end above the earlier, the text start at the later.
struct CardBandLimits {
    int characterEnd;
    int textStart;
};
CardBandLimits bandLimits(int cardHeight);
