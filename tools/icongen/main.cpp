// Draws the program icon: the letter va on a white card, as an SVG and as PNGs of the usual sizes,
// and, when a second name is given, as a Windows icon file holding all those sizes.
// Usage: varnolix-icongen <output-dir> [<icon.ico>]
//        (writes <dir>/scalable/... and <dir>/<n>x<n>/...)

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// Builds one set of vector paths in a 256-unit square and hands it to three writers: SVG text,
// scaled raster images, and an icon container that embeds the same rasters as PNG data. The font
// has to load first, because the letter's outline is the one input the shapes take from outside.
// Success runs through a single flag in main, so after the first failure the remaining writes are
// skipped and the exit code is 1.
constexpr double canvasSize = 256.0;
const QString iconName = QStringLiteral("org.varnolix.Varnolix");
const QString devanagariFont =
    QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf");
const QColor cardColor(255, 255, 255);
const QColor edgeColor(120, 110, 130);
const QColor letterColor(128, 0, 128);
const QColor coverColor(222, 214, 232);
// No size may exceed 256, since the icon directory has one byte for each dimension. writeIco also
// relies on this order to match images to sizes.
constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct IconShapes {
    QPainterPath card;
    QPainterPath cover;
    QPainterPath letter;
};

// All shapes in a 256 x 256 square: a card leaning slightly, the letter centred on its
// upper part, and the lower part under a pale cover as in a prompt.
IconShapes iconShapes(const QRawFont& font) {
    IconShapes shapes;
    const QRectF cardRect(48, 16, 160, 224);
    shapes.card.addRoundedRect(cardRect, 18, 18);
    QPainterPath lowerPart;
    lowerPart.addRect(QRectF(cardRect.left(), 164, cardRect.width(), cardRect.bottom() - 164));
    // Intersecting with the card gives the cover the card's rounded bottom corners; a plain
    // rectangle from y 164 to 240 would stick out there.
    shapes.cover = shapes.card.intersected(lowerPart);

    const auto glyphs = font.glyphIndexesForString(QStringLiteral("\u0935"));
    QPainterPath letter = font.pathForGlyph(glyphs.value(0));
    const QRectF box = letter.boundingRect();
    // Scaling by the ink height makes the letter 118 units tall whatever the font's own metrics:
    // an outline 160 high gets the factor 0.7375.
    const double scale = 118.0 / box.height();
    QTransform place;
    // Qt applies the last added step first: the outline's centre moves to the origin, is scaled
    // there, then goes to (128, 96). The letter so spans y 37 to 155 and ends above the cover at
    // 164.
    place.translate(cardRect.center().x(), 96);
    place.scale(scale, scale);
    place.translate(-box.center().x(), -box.center().y());
    shapes.letter = place.map(letter);
    return shapes;
}

// Qt stores a cubic curve as one CurveTo element followed by two data elements, so writing C for
// the first and bare coordinates for the others yields the three points SVG expects.
QString svgPath(const QPainterPath& path) {
    QString d;
    QTextStream out(&d);
    out.setRealNumberPrecision(2);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out << 'M' << e.x << ' ' << e.y;
            break;
        case QPainterPath::LineToElement:
            out << 'L' << e.x << ' ' << e.y;
            break;
        case QPainterPath::CurveToElement:
            out << 'C' << e.x << ' ' << e.y;
            break;
        case QPainterPath::CurveToDataElement:
            out << ' ' << e.x << ' ' << e.y;
            break;
        }
    }
    // Fills close open subpaths by themselves, but the card is also stroked and needs the Z to
    // join its outline's ends.
    return d + 'Z';
}

bool writeSvg(const IconShapes& shapes, const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
        << "<path d=\"" << svgPath(shapes.card) << "\" fill=\"" << cardColor.name()
        << "\" stroke=\"" << edgeColor.name() << "\" stroke-width=\"6\"/>\n"
        << "<path d=\"" << svgPath(shapes.cover) << "\" fill=\"" << coverColor.name() << "\"/>\n"
        << "<path d=\"" << svgPath(shapes.letter) << "\" fill=\"" << letterColor.name()
        << "\"/>\n</svg>\n";
    return out.status() == QTextStream::Ok;
}

QImage renderPng(const IconShapes& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // canvasSize is a double, so this division keeps its fraction: size 16 scales by 0.0625, which
    // makes the 6-unit pen 0.375 pixel wide.
    painter.scale(size / canvasSize, size / canvasSize);
    painter.setPen(QPen(edgeColor, 6));
    painter.setBrush(cardColor);
    painter.drawPath(shapes.card);
    // The cover and letter have no outline. The cover goes over the inner half of the card's lower
    // border, just as the path order in writeSvg does.
    painter.setPen(Qt::NoPen);
    painter.setBrush(coverColor);
    painter.drawPath(shapes.cover);
    painter.setBrush(letterColor);
    painter.drawPath(shapes.letter);
    return image;
}

// A Windows icon file: a directory of the images, each stored as PNG (which Windows reads since
// Vista), little-endian throughout.
bool writeIco(const IconShapes& shapes, const QString& fileName) {
    std::vector<QByteArray> images;
    for (int size : iconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !renderPng(shapes, size).save(&buffer, "PNG"))
            return false;
        images.push_back(png);
    }
    // Opened only after every image has been encoded, so an encoding failure leaves an existing
    // icon file untouched.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(images.size());
    out << quint16(0) << quint16(1) << count;
    // Image data starts behind the 6-byte header and one 16-byte entry per image: 6 + 16 * 7 = 118
    // for the first. Each entry then moves the offset on by its image's length.
    quint32 offset = 6 + 16 * count;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = iconSizes[i];
        // A width or height of 256 is written as 0.
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    // Raw writes keep the bytes exactly where the offsets point; streaming a QByteArray with <<
    // would put a length before each.
    for (const QByteArray& png : images)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    return out.status() == QDataStream::Ok;
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before fonts are used. It also removes the options Qt recognises from argc, so
    // the count is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: varnolix-icongen <output-dir> [<icon.ico>]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QRawFont font(devanagariFont, 256);
    if (!font.isValid()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(devanagariFont));
        return 1;
    }
    const IconShapes shapes = iconShapes(font);
    bool ok = out.mkpath(QStringLiteral("scalable/apps")) &&
              writeSvg(shapes, out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(iconName)));
    for (int size : iconSizes) {
        // arg replaces both %1 marks, giving 48x48/apps for size 48.
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        ok = ok && out.mkpath(dir) &&
             renderPng(shapes, size).save(out.filePath(dir + '/' + iconName + ".png"), "PNG");
    }
    if (argc == 3)
        ok = ok && writeIco(shapes, QString::fromLocal8Bit(argv[2]));
    return ok ? 0 : 1;
}
