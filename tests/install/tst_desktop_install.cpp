/*
 * Installs the built project once into a temporary prefix and checks what stands there: the set of
 * files, their bytes against their sources, the program's linkage, the icon sizes, and a menu
 * entry and metainfo that must agree with the program's name. installedFiles() supplies the
 * expected paths and sources. initTestCase() makes the install; the tests after it only read the
 * tree, so they do not depend on one another. Tools run through runTool(), whose report becomes
 * the message of a failed check.
 */
#include "installed_files.h"
#include "tool_run.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so comparing two
// results proves nothing unless one is known to have content.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group.
std::map<QString, QString> desktopEntry(const QString& path) {
    std::map<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray& line : contents(path).split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        // Each group header switches reading on or off, so keys of groups such as a desktop action
        // are left out. Only the first "=" divides a line: "Exec=a b=c" gives the key "Exec" and
        // the value "a b=c".
        if (text.startsWith(u'['))
            inEntry = text == u"[Desktop Entry]";
        else if (inEntry && text.contains(u'='))
            keys[text.section(u'=', 0, 0)] = text.section(u'=', 1);
    }
    return keys;
}

// The first text of each element of the AppStream file by name, and the first value of each
// attribute as "element@attribute".
std::map<QString, QString> metainfo(const QString& path) {
    std::map<QString, QString> values;
    QXmlStreamReader xml(contents(path));
    QString element;
    // atEnd() is also true after a parse error, so a malformed file yields the values read before
    // the error.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            element = xml.name().toString();
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                values.try_emplace(element + u'@' + attribute.name().toString(),
                                   attribute.value().toString());
        } else if (token == QXmlStreamReader::Characters && !xml.isWhitespace()) {
            // Text is filed under the element opened last. try_emplace keeps the earlier value
            // when a name comes again, which the release check relies on.
            values.try_emplace(element, xml.text().trimmed().toString());
        }
    }
    return values;
}

} // namespace

// `cmake --install` into a fresh prefix, as a learner installs from source.
class TestDesktopInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void installsEveryFileAndNothingElse();
    void installedFilesAreCopiesOfTheirSources_data();
    void installedFilesAreCopiesOfTheirSources();
    void programFindsItsLibrariesWithoutTheBuildTree();
    void pngIconsHaveTheSizeOfTheirFolder_data();
    void pngIconsHaveTheSizeOfTheirFolder();
    void menuEntryStartsTheInstalledProgramWithItsIcon();
    void metainfoNamesTheMenuEntryProgramAndVersion();
    void appstreamAcceptsTheInstalledTree();

private:
    QString installed(const QString& path) const { return prefix.filePath(path); }

    // Deletes the installed tree when the test object goes.
    QTemporaryDir prefix;
};

// QTest runs this before the tests and skips them if it fails, so they can take a completed
// install for granted.
void TestDesktopInstall::initTestCase() {
    QVERIFY(prefix.isValid());
    const ToolRun install =
        runTool(QStringLiteral(VARNOLIX_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(VARNOLIX_BUILD_TREE),
                 QStringLiteral("--prefix"), prefix.path()});
    QVERIFY2(install.succeeded(), install.report());
}

void TestDesktopInstall::installsEveryFileAndNothingElse() {
    QStringList expected;
    for (const InstalledFile& file : installedFiles())
        expected << file.path;
    QStringList found;
    // Hidden files are walked too, so a stray dot file in the prefix fails the test.
    QDirIterator walk(prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        found << QDir(prefix.path()).relativeFilePath(walk.next());
    // A directory walk has no promised order, so both lists are sorted. They stay lists, not sets,
    // so a path expected twice would also show.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TestDesktopInstall::installedFilesAreCopiesOfTheirSources_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    // The program is checked on its own: the install rewrites its library search path.
    for (const InstalledFile& file : installedFiles())
        if (file.path != programPath)
            QTest::newRow(qPrintable(file.path)) << file.path << file.source;
}

void TestDesktopInstall::installedFilesAreCopiesOfTheirSources() {
    QFETCH(QString, path);
    QFETCH(QString, source);
    const QByteArray original = contents(source);
    // Without this, an unreadable source and a missing installed file would both read as empty and
    // compare equal.
    QVERIFY2(!original.isEmpty(), qPrintable(source));
    QVERIFY(contents(installed(path)) == original);
}

void TestDesktopInstall::programFindsItsLibrariesWithoutTheBuildTree() {
    const QString program = installed(programPath);
    QVERIFY(QFileInfo(program).isExecutable());
    // Users other than the owner must be able to run the program as well.
    QVERIFY(QFileInfo(program).permission(QFile::ExeOther));

    const ToolRun dynamic = runTool(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
    QVERIFY2(dynamic.succeeded(), dynamic.report());
    // Shows that readelf did list the needed libraries, so that the absence checks below are made
    // on real output.
    QVERIFY(dynamic.output.contains(QStringLiteral("libQt6Widgets.so.6")));
    // Both words are needed: "RUNPATH" does not contain "RPATH". Either entry would name a folder
    // to search for libraries.
    QVERIFY2(!dynamic.output.contains(QStringLiteral("RPATH")) &&
                 !dynamic.output.contains(QStringLiteral("RUNPATH")),
             dynamic.report());

    // ldd prints where each library resolves to, which shows both those it cannot find and those
    // taken from the build tree.
    const ToolRun libraries = runTool(QStringLiteral("ldd"), {program});
    QVERIFY2(libraries.succeeded(), libraries.report());
    QVERIFY2(!libraries.output.contains(QStringLiteral("not found")), libraries.report());
    QVERIFY(!libraries.output.contains(QStringLiteral(VARNOLIX_BUILD_TREE)));
}

void TestDesktopInstall::pngIconsHaveTheSizeOfTheirFolder_data() {
    QTest::addColumn<int>("size");
    for (int size : pngIconSizes)
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
}

void TestDesktopInstall::pngIconsHaveTheSizeOfTheirFolder() {
    QFETCH(int, size);
    // format() and size() are answered before the pixels are decoded. read() then decodes them,
    // and a failed decode gives a null image, which has no alpha channel and fails the last check.
    QImageReader icon(
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + iconName + ".png"));
    QCOMPARE(icon.format(), QByteArray("png"));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.read().hasAlphaChannel());
}

void TestDesktopInstall::menuEntryStartsTheInstalledProgramWithItsIcon() {
    // Not const, because operator[] inserts a missing key. An absent key thus reads as an empty
    // string and fails its comparison.
    auto entry = desktopEntry(installed("share/applications/" + iconName + ".desktop"));
    QCOMPARE(entry["Type"], QStringLiteral("Application"));
    QCOMPARE(entry["Name"], QStringLiteral("Varnolix"));
    // The whole value must be the bare name "varnolix", so a folder before it or an argument after
    // it fails.
    QCOMPARE(entry["Exec"], QFileInfo(programPath).fileName());
    QVERIFY(QFileInfo(installed("bin/" + entry["Exec"])).isExecutable());
    QCOMPARE(entry["Icon"], iconName);
    QVERIFY(QFileInfo::exists(
        installed("share/icons/hicolor/scalable/apps/" + entry["Icon"] + ".svg")));
    // Window managers match the running window to its entry by the program's name.
    QCOMPARE(entry["StartupWMClass"], entry["Exec"]);
    // Split first, so that "Education" must be a whole category and not part of a longer one.
    QVERIFY(entry["Categories"].split(u';').contains(u"Education"));
}

void TestDesktopInstall::metainfoNamesTheMenuEntryProgramAndVersion() {
    // Each lookup gives the first element of that name in the document, so "id" must be the
    // component's own before any nested one.
    auto values = metainfo(installed("share/metainfo/" + iconName + ".metainfo.xml"));
    QCOMPARE(values["id"], iconName);
    QCOMPARE(values["launchable"], iconName + ".desktop");
    QCOMPARE(values["launchable@type"], QStringLiteral("desktop-id"));
    QCOMPARE(values["binary"], QFileInfo(programPath).fileName());
    // The newest release comes first.
    QCOMPARE(values["release@version"], QStringLiteral(VARNOLIX_VERSION));
    QCOMPARE(values["project_license"], QStringLiteral("MIT"));
}

void TestDesktopInstall::appstreamAcceptsTheInstalledTree() {
    // Also finds the menu entry the metainfo launches.
    const ToolRun validate =
        runTool(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), prefix.path()});
    QVERIFY2(validate.succeeded(), validate.report());
}

// A core application is enough: images are decoded without a display.
QTEST_GUILESS_MAIN(TestDesktopInstall)
#include "tst_desktop_install.moc"
