// The bitmap writer's pixel layout: rows bottom-up, blue-green-red, padded to four bytes.

#include "tools/picturegen/files/bmp_encoder.h"

#include <QtTest>

class BmpEncoder : public QObject {
    Q_OBJECT

private slots:
    void pixelLayout();
};

void BmpEncoder::pixelLayout() {
    // 3 x 2: top row red, green, blue; bottom row black, white, grey.
    const pictures::RgbImage image{
        3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 128, 128, 128}};
    const std::vector<unsigned char> file = picturegen::files::encodeBmp(image);
    const int stride = 12; // 9 bytes of pixels, padded
    QCOMPARE(file.size(), std::size_t(54 + 2 * stride));
    using Bytes = std::vector<unsigned char>;
    const Bytes bottomRow{0, 0, 0, 255, 255, 255, 128, 128, 128, 0, 0, 0};
    const Bytes topRow{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
    QCOMPARE(Bytes(file.begin() + 54, file.begin() + 54 + stride), bottomRow);
    QCOMPARE(Bytes(file.begin() + 54 + stride, file.end()), topRow);
}

QTEST_APPLESS_MAIN(BmpEncoder)
#include "tst_bmp_encoder.moc"
