/*
 * Has cpack build the Debian package once, then examines it from outside through dpkg-deb. Qt Test
 * calls initTestCase before any data or test function; it leaves the package's path, the machine's
 * architecture and an unpacked tree in members that the tests only read. Control fields are read
 * through field(), while the file tests compare the archive listing and the unpacked tree with
 * installedFiles(), so a change to what is installed must be made in that list too.
 */
#include "installed_files.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so a caller comparing
// two files must rule out emptiness first.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Package names in a Depends field, alternatives included, without version constraints.
QStringList packageNames(const QString& depends) {
    // For "libc6 (>= 2.34), a | b:any" the split gives three relations, and cutting each at its
    // first blank and then at its colon leaves "libc6", "a" and "b".
    QStringList names;
    static const QRegularExpression separator(QStringLiteral("[,|]"));
    for (const QString& relation : depends.split(separator, Qt::SkipEmptyParts))
        names << relation.trimmed().section(u' ', 0, 0).section(u':', 0, 0);
    return names;
}

} // namespace

// The Debian package cpack builds, read back with dpkg-deb.
class TestDesktopPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void fileNameHasNameVersionAndArchitecture();
    void controlFields_data();
    void controlFields();
    void descriptionHasASummaryAndABody();
    void dependsOnWhatTheProgramNeedsAtRunTime_data();
    void dependsOnWhatTheProgramNeedsAtRunTime();
    void holdsExactlyTheInstalledFilesUnderUsr();
    void extractedFilesAreCopiesOfTheirSources();
    void extractedMenuEntryAndMetainfoValidate();

private:
    QString field(const QString& name) const;

    // Holds both the package and the unpacked tree, and deletes them when the test object is
    // destroyed.
    QTemporaryDir work;
    QString package;
    QString architecture;
    QString root;
};

void TestDesktopPackage::initTestCase() {
    QVERIFY(work.isValid());
    const ToolRun cpack =
        runTool(QStringLiteral(VARNOLIX_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(VARNOLIX_BUILD_TREE "/CPackConfig.cmake"), QStringLiteral("-B"),
                 work.filePath(QStringLiteral("out"))});
    QVERIFY2(cpack.succeeded(), cpack.report());
    const QDir out(work.filePath(QStringLiteral("out")));
    // The output directory is new for this run, so a package left by an earlier build cannot be
    // counted or picked up here.
    const QStringList debs = out.entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    package = out.filePath(debs.first());

    const ToolRun dpkg = runTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QVERIFY2(dpkg.succeeded(), dpkg.report());
    architecture = dpkg.output.trimmed();

    root = work.filePath(QStringLiteral("root"));
    // Option -x unpacks only the file tree: no control files land in root and no maintainer
    // scripts run.
    const ToolRun extract =
        runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), package, root});
    QVERIFY2(extract.succeeded(), extract.report());
}

QString TestDesktopPackage::field(const QString& name) const {
    // Asked for a single field, dpkg-deb prints the value without the field's name. A failed run
    // gives a null string, which no expected value here equals.
    const ToolRun read = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), package, name});
    return read.succeeded() ? read.output.trimmed() : QString();
}

void TestDesktopPackage::fileNameHasNameVersionAndArchitecture() {
    QCOMPARE(QFileInfo(package).fileName(),
             QStringLiteral("varnolix_" VARNOLIX_VERSION "_") + architecture + ".deb");
}

void TestDesktopPackage::controlFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("Package") << "Package"
                             << "varnolix";
    QTest::newRow("Version") << "Version" << VARNOLIX_VERSION;
    // The architecture can be used as row data because initTestCase has already filled it in.
    QTest::newRow("Architecture") << "Architecture" << architecture;
    QTest::newRow("Section") << "Section"
                             << "education";
    QTest::newRow("Priority") << "Priority"
                              << "optional";
}

void TestDesktopPackage::controlFields() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(field(name), value);
}

void TestDesktopPackage::descriptionHasASummaryAndABody() {
    // The summary is the first line and the body follows on lines that begin with a blank.
    // Trimming in field() touches only the two ends of the value, so those leading blanks are
    // still there to check.
    const QStringList lines = field(QStringLiteral("Description")).split(u'\n');
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines.first().contains(u"Devanagari"));
    QVERIFY(lines.first().size() <= 80);
    // The limit of 80 characters counts the leading blank.
    for (const QString& line : lines.mid(1)) {
        QVERIFY2(line.startsWith(u' ') && line.size() <= 80, qPrintable(line));
    }
}

void TestDesktopPackage::dependsOnWhatTheProgramNeedsAtRunTime_data() {
    QTest::addColumn<QString>("dependency");
    // Linked: found by dpkg-shlibdeps.
    for (const char* library : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libjpeg62-turbo",
                                "libfontconfig1", "libstdc++6", "libc6"})
        QTest::newRow(library) << library;
    // Loaded by name at run time (the window's two faces are built in).
    QTest::newRow("platform plugins") << "qt6-qpa-plugins";
    QTest::newRow("Wayland platform plugin") << "qt6-wayland";
}

void TestDesktopPackage::dependsOnWhatTheProgramNeedsAtRunTime() {
    QFETCH(QString, dependency);
    const QString depends = field(QStringLiteral("Depends"));
    // Whole names are compared, so a longer package name that merely starts with the dependency
    // does not satisfy the row. A name offered only as an alternative does.
    QVERIFY2(packageNames(depends).contains(dependency), qPrintable(depends));
}

void TestDesktopPackage::holdsExactlyTheInstalledFilesUnderUsr() {
    const ToolRun list = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), package});
    QVERIFY2(list.succeeded(), list.report());

    QStringList expected;
    for (const InstalledFile& file : installedFiles())
        expected << "./usr/" + file.path;
    QStringList found;
    for (const QString& line : list.output.split(u'\n', Qt::SkipEmptyParts)) {
        // "-rw-r--r-- root/root  1234 2026-12-15 09:03 ./usr/share/..."
        const QStringList columns = line.simplified().split(u' ');
        // A path containing a blank, or a symbolic link with its arrow and target, would give more
        // than six columns and fail here.
        QCOMPARE(columns.size(), 6);
        const QString& mode = columns[0];
        const QString& path = columns[5];
        QVERIFY2(path.startsWith(u"./usr/"), qPrintable(line));
        QVERIFY2(columns[1] == u"root/root", qPrintable(line));
        // Directories are left out of the comparison, but only after their place under ./usr/ and
        // their owner have been checked.
        if (mode.startsWith(u'd'))
            continue;
        const bool program = path == "./usr/" + programPath;
        QVERIFY2(mode == (program ? u"-rwxr-xr-x" : u"-rw-r--r--"), qPrintable(line));
        found << path;
    }
    // The archive's order need not be that of installedFiles(). Sorted lists are equal only if
    // nothing is missing, extra or listed twice.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TestDesktopPackage::extractedFilesAreCopiesOfTheirSources() {
    for (const InstalledFile& file : installedFiles()) {
        const QByteArray extracted = contents(root + "/usr/" + file.path);
        if (file.path == programPath) {
            // Stripped: only its kind can be compared.
            QVERIFY(extracted.startsWith("\x7f"
                                         "ELF"));
            // Strictly smaller, so a program packed without stripping fails, as does a built
            // program that cannot be read, whose size counts as 0.
            QVERIFY(extracted.size() < contents(file.source).size());
            continue;
        }
        // Without the emptiness check, a file missing on both sides would compare equal.
        QVERIFY2(!extracted.isEmpty() && extracted == contents(file.source), qPrintable(file.path));
    }
}

void TestDesktopPackage::extractedMenuEntryAndMetainfoValidate() {
    // The validator can print warnings and still exit with success, so its output must be empty as
    // well.
    const ToolRun entry = runTool(QStringLiteral("desktop-file-validate"),
                                  {root + "/usr/share/applications/" + iconName + ".desktop"});
    QVERIFY2(entry.succeeded() && entry.output.isEmpty(), entry.report());
    // With --no-net the result does not depend on whether the addresses in the metainfo can be
    // reached.
    const ToolRun tree =
        runTool(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), root});
    QVERIFY2(tree.succeeded(), tree.report());
}

// No display is needed: the guiless main creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestDesktopPackage)
#include "tst_desktop_package.moc"
