/*
 * Runs a table of requested Qt platform strings through one function and compares what it hands
 * back. An absent optional means no request on the way in and no replacement on the way out, so
 * the rows tell a request that is changed from one that is left alone.
 */
#include "desktop/windows/font_engine.h"

#include <QTest>

// The platform the Windows program starts Qt on: Windows' own with FreeType drawing the fonts,
// whatever the environment asks for, unless it names another platform or a font engine itself.
class TestFontEngine : public QObject {
    Q_OBJECT

private slots:
    void platformStartedOn_data();
    void platformStartedOn();
};

void TestFontEngine::platformStartedOn_data() {
    QTest::addColumn<std::optional<std::string>>("asked");
    QTest::addColumn<std::optional<std::string>>("chosen");

    const std::optional<std::string> asAsked;
    QTest::newRow("nothing asked")
        << asAsked << std::optional<std::string>("windows:fontengine=freetype");
    QTest::newRow("empty") << std::optional<std::string>("")
                           << std::optional<std::string>("windows:fontengine=freetype");
    QTest::newRow("Windows' own") << std::optional<std::string>("windows")
                                  << std::optional<std::string>("windows:fontengine=freetype");
    // Options already asked for are kept: the engine joins them after a comma, while the colon
    // only opens the list.
    QTest::newRow("Windows' own with options: the engine added")
        << std::optional<std::string>("windows:darkmode=2")
        << std::optional<std::string>("windows:darkmode=2,fontengine=freetype");
    QTest::newRow("a font engine named")
        << std::optional<std::string>("windows:fontengine=gdi") << asAsked;
    QTest::newRow("another platform") << std::optional<std::string>("offscreen") << asAsked;
    // Guards against a bare prefix test: the name has to match up to its end or the colon.
    QTest::newRow("a platform whose name begins alike")
        << std::optional<std::string>("windowsx") << asAsked;
}

void TestFontEngine::platformStartedOn() {
    QFETCH(std::optional<std::string>, asked);
    QFETCH(std::optional<std::string>, chosen);
    QCOMPARE(desktop::platformWithFreeTypeFonts(asked), chosen);
}

QTEST_GUILESS_MAIN(TestFontEngine)
#include "tst_font_engine.moc"
