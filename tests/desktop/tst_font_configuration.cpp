#include "app/tform1.h"
#include "desktop/linux/font_configuration.h"
#include "widgets/window_face.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <string>
#include <vector>

// The fonts the window is drawn with, in a process that knows only the faces the program carries
// and in one that falls back to the system's configuration because the file
// is missing or no font.
// Fontconfig is set once per process, before the application object: each case starts this
// program again as a probe.

namespace {

const QString probeFlag = QStringLiteral("--probe");
// Everything an error box may show: the platform's texts are plain English, the program's German.
const QString errorText = QStringLiteral("JPEG error #42: Cannot read picture :/assets/card17.jpg "
                                         "(0123456789) – Vorgabe erläutern, Zeichnen üben, Größe "
                                         "ÄÖÜ äöü ß !\"$%&'()*+,-./;<=>?@[\\]^_`{|}~");

// What the probe reports, one "key=value" per line.
int probe(const std::vector<std::string>& files, char* programName) {
    const bool own = desktop::useOnlyFontFiles(files);
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    TForm1 form;
    form.show();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnolix"), errorText, QMessageBox::Ok);
    box.show();
    const QFontInfo boxFace(box.font());
    const QFontMetrics boxMetrics(box.font());
    bool boxHasEveryGlyph = true;
    for (const char32_t character : errorText.toUcs4())
        boxHasEveryGlyph = boxHasEveryGlyph && boxMetrics.inFontUcs4(character);
    const QFont buttonFont = form.Button1->font();
    const QImage windowPixels = form.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QTextStream out(stdout);
    out << "own=" << own << '\n'
        << "faces=" << QFontDatabase::families().join(u',') << '\n'
        << "label=" << QFontInfo(form.Label13->font()).family() << '\n'
        << "labelWidth="
        << QFontMetrics(form.Label13->font()).horizontalAdvance(form.Label13->text()) << '\n'
        << "button=" << QFontInfo(buttonFont).family() << ' ' << QFontInfo(buttonFont).styleName()
        << '\n'
        << "buttonFits="
        << (QFontMetrics(buttonFont).horizontalAdvance(form.Button1->text()) <
            form.Button1->width())
        << '\n'
        << "windowPixels="
        << QCryptographicHash::hash(
               QByteArrayView(windowPixels.constBits(), windowPixels.sizeInBytes()),
               QCryptographicHash::Sha1)
               .toHex()
        << '\n'
        << "boxFaceScalable="
        << QFontDatabase::isSmoothlyScalable(boxFace.family(), boxFace.styleName()) << '\n'
        << "boxHasEveryGlyph=" << boxHasEveryGlyph << '\n';
    return 0;
}

// What the probe reports for `files`, on a screen of the given device pixel ratio.
QMap<QString, QString> probed(const QStringList& files, int ratio = 1) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList{probeFlag} + files);
    QMap<QString, QString> seen;
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return seen;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n'))
        if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            seen[line.left(eq)] = line.mid(eq + 1);
    return seen;
}

QString missingFile() {
    return QStringLiteral("/nonexistent/varnolix/LiberationSans-Bold.ttf");
}

} // namespace

class TestFontConfiguration : public QObject {
    Q_OBJECT

private slots:
    void fontsOfTheWindow_data();
    void fontsOfTheWindow();
    void windowLooksAsWithTheSystemFonts_data();
    void windowLooksAsWithTheSystemFonts();
};

void TestFontConfiguration::fontsOfTheWindow_data() {
    const QString notAFont = qEnvironmentVariable("VARNOLIX_SOURCE_DIR") + "/assets/legend.jpg";
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("ownConfiguration");

    QTest::newRow("no font file: only the carried faces are known") << QStringList{} << true;
    QTest::newRow("a font file missing: the system's fonts")
        << QStringList{missingFile()} << false;
    QTest::newRow("a file that holds no font: the system's fonts")
        << QStringList{notAFont} << false;
}

void TestFontConfiguration::fontsOfTheWindow() {
    QFETCH(QStringList, files);
    QFETCH(bool, ownConfiguration);

    const QMap<QString, QString> seen = probed(files);
    QVERIFY2(!seen.isEmpty(), "the probe did not run to its end");

    QCOMPARE(seen["own"], ownConfiguration ? "1" : "0");
    // Qt always lists its generic names beside the installed families.
    QStringList families = seen["faces"].split(u',');
    families.removeIf([](const QString& family) {
        return QStringList{"Monospace", "Sans Serif", "Serif"}.contains(family);
    });
    if (ownConfiguration)
        QCOMPARE(families, QStringList({"Liberation Sans", "MS Sans Serif"}));
    else
        QVERIFY2(families.size() > 2, qPrintable(seen["faces"]));
    // The labels keep the window's face at the laid-out width, the caption its outline face.
    QCOMPARE(seen["label"], QLatin1String(widgets::windowFaceFamily));
    QCOMPARE(seen["labelWidth"], "66");
    QCOMPARE(seen["button"], "Liberation Sans Bold");
    QCOMPARE(seen["buttonFits"], "1");
    // The error box reads in an outline face that holds every character of its text.
    QCOMPARE(seen["boxFaceScalable"], "1");
    QCOMPARE(seen["boxHasEveryGlyph"], "1");
}

void TestFontConfiguration::windowLooksAsWithTheSystemFonts_data() {
    QTest::addColumn<int>("ratio");
    QTest::newRow("96 dots per inch") << 1;
    QTest::newRow("device pixel ratio 2") << 2;
}

// Every pixel, the button caption's hinting included.
void TestFontConfiguration::windowLooksAsWithTheSystemFonts() {
    QFETCH(int, ratio);
    const QMap<QString, QString> own = probed({}, ratio);
    const QMap<QString, QString> system = probed({missingFile()}, ratio);
    QCOMPARE(own["own"], "1");
    QCOMPARE(system["own"], "0");
    QVERIFY(!own["windowPixels"].isEmpty());
    QCOMPARE(own["windowPixels"], system["windowPixels"]);
}

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == probeFlag)
        return probe(std::vector<std::string>(argv + 2, argv + argc), argv[0]);
    QCoreApplication application(argc, argv);
    TestFontConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_font_configuration.moc"
