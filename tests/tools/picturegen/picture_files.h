#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The committed pictures under assets/, and what the program's decoder makes of them.

QString assetPath(const QString& relative);
QString cardAssetName(int cardNumber); // "cards/07.jpg"
QByteArray readAsset(const QString& relative);

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* pixel(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

// libjpeg with the accurate integer IDCT, fancy upsampling, RGB out: as the program shows it.
DecodedPicture decodeJpeg(const QByteArray& file);

// The rows the prompt's cover may start at on a card of the given height: show-character mode
// covers from row 95, show-explanation mode from round(h / 2), halves to even. The character
// must end above the earlier, the text start at the later.
struct CardBandLimits {
    int characterEnd;
    int textStart;
};
CardBandLimits bandLimits(int cardHeight);
