// The picture generator reproduces the committed pictures byte for byte.

#include "picture_files.h"

#include "deck/categories.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class PicturegenOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameBytesAsCommitted_data();
    void sameBytesAsCommitted();
    void usageWithoutOutputDirectory();

private:
    // Carries the pictures from initTestCase, which has them written here, to
    // sameBytesAsCommitted, which reads them back. The directory and its contents go when the test
    // object is destroyed.
    QTemporaryDir output_;
};

// Runs the generator once for the whole class. Qt Test calls this before the other tests and skips
// them if a check here fails, so no comparison runs on an incomplete set of pictures.
void PicturegenOutput::initTestCase() {
    QVERIFY(output_.isValid());
    QProcess generator;
    generator.start(PICTUREGEN_PATH, {output_.path()});
    QVERIFY(generator.waitForFinished(120000));
    // The exit code is only meaningful after a normal exit, so a crash is ruled out first.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
}

void PicturegenOutput::sameBytesAsCommitted_data() {
    QTest::addColumn<QString>("file");
    // Both ends are included. The file name doubles as the row name, so a failure names its
    // picture.
    for (int n = deck::firstCard; n <= deck::lastCard; ++n)
        QTest::newRow(qPrintable(cardAssetName(n))) << cardAssetName(n);
    for (const char* name : {"legend.jpg", "cover.bmp", "background.bmp"})
        QTest::newRow(name) << QString(name);
}

void PicturegenOutput::sameBytesAsCommitted() {
    QFETCH(QString, file);
    QFile generated(output_.filePath(file));
    QVERIFY2(generated.open(QIODevice::ReadOnly), qPrintable(file + " not written"));
    QVERIFY2(generated.readAll() == readAsset(file), qPrintable(file + " differs"));
}

void PicturegenOutput::usageWithoutOutputDirectory() {
    QProcess generator;
    generator.start(PICTUREGEN_PATH, {});
    QVERIFY(generator.waitForFinished(10000));
    QCOMPARE(generator.exitCode(), 2);
}

QTEST_GUILESS_MAIN(PicturegenOutput)
#include "tst_picturegen_output.moc"
