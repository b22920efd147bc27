/*
 * Feeds made-up session facts to `desktop::sessionSetupFor` and compares the settings it returns.
 * QtTest calls each `_data` function first, then runs the test of the same name once per row,
 * fetching columns by name. An empty optional means "not set" among the inputs and "no value
 * returned" among the expected results. The first test varies platform, display and bus; the
 * second holds those fixed and varies the runtime folder.
 */
#include "desktop/linux/session_setup.h"

#include <QTest>

// How the program chooses to talk to the desktop session: through X where an X display is
// offered, and never by starting a session bus of its own.
class TestSessionSetup : public QObject {
    Q_OBJECT

private slots:
    void choosesPlatformAndBus_data();
    void choosesPlatformAndBus();
    void givesQtARuntimeFolderItNeedNotMake_data();
    void givesQtARuntimeFolderItNeedNotMake();
};

using Text = std::optional<std::string>;
// Lets a test column hold the optional. Rows must stream a `Text`: a bare literal would be stored
// as a QString and fail the column's type check.
Q_DECLARE_METATYPE(Text)

void TestSessionSetup::choosesPlatformAndBus_data() {
    QTest::addColumn<Text>("userPlatform");
    QTest::addColumn<Text>("display");
    QTest::addColumn<Text>("busAddress");
    QTest::addColumn<bool>("runtimeBus");
    QTest::addColumn<Text>("platform");
    QTest::addColumn<Text>("bus");

    const Text none;
    const Text userBus = "unix:path=/run/user/1000/bus";
    // Qt tries the plugins in this order, so Wayland remains the fallback when xcb cannot start.
    const Text xcbFirst = "xcb;wayland";
    QTest::newRow("X11 session with its bus")
        << none << Text(":0") << userBus << true << xcbFirst << none;
    QTest::newRow("Wayland session offering XWayland")
        << none << Text(":1") << userBus << true << xcbFirst << none;
    QTest::newRow("Wayland only") << none << none << userBus << true << none << none;
    // A display is offered here too, yet no platform comes back, so the user's choice is not
    // overridden.
    QTest::newRow("the user's own platform holds")
        << Text("wayland") << Text(":1") << userBus << true << none << none;
    QTest::newRow("bus found in the runtime folder only")
        << none << Text(":0") << none << true << xcbFirst << none;
    // The address is the runtime folder plus "/bus", given although no socket exists there: with
    // an address set, the D-Bus library tries that one instead of launching a bus.
    QTest::newRow("no bus anywhere: none is started")
        << none << Text(":0") << none << false << xcbFirst << Text("unix:path=/run/user/1000/bus");
}

void TestSessionSetup::choosesPlatformAndBus() {
    QFETCH(Text, userPlatform);
    QFETCH(Text, display);
    QFETCH(Text, busAddress);
    QFETCH(bool, runtimeBus);
    QFETCH(Text, platform);
    QFETCH(Text, bus);
    // Designated initializers must follow the order in which the struct declares its fields.
    const desktop::SessionSetup setup = desktop::sessionSetupFor({.qpaPlatform = userPlatform,
                                                                  .display = display,
                                                                  .sessionBus = busAddress,
                                                                  .runtimeDir = "/run/user/1000",
                                                                  .runtimeBusExists = runtimeBus});
    QCOMPARE(setup.qpaPlatform, platform);
    QCOMPARE(setup.sessionBus, bus);
}

// Qt makes a runtime folder that is missing and resets the mode of one that others may use, and
// leaves it behind; without one it would make /tmp/runtime-<user>.
void TestSessionSetup::givesQtARuntimeFolderItNeedNotMake_data() {
    QTest::addColumn<bool>("fromSession");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<Text>("runtimeDir");
    QTest::addColumn<Text>("tempDir");
    QTest::addColumn<Text>("bus");

    const Text none;
    QTest::newRow("the session's folder, as it is")
        << true << true << none << none << Text("unix:path=/run/user/1000/bus");
    QTest::newRow("the session names none that can be used: the system's")
        << false << true << Text("/run/user/1000") << none << Text("unix:path=/run/user/1000/bus");
    // The bus address follows the replacement folder, not the /run/user/1000 passed in.
    QTest::newRow("neither the session's nor the system's: one that cannot be made")
        << false << false << Text(desktop::unmakeableRuntimeFolder)
        << Text(desktop::folderWithoutRoom)
        << Text(std::string("unix:path=") + desktop::unmakeableRuntimeFolder + "/bus");
}

void TestSessionSetup::givesQtARuntimeFolderItNeedNotMake() {
    QFETCH(bool, fromSession);
    QFETCH(bool, usable);
    QFETCH(Text, runtimeDir);
    QFETCH(Text, tempDir);
    QFETCH(Text, bus);
    // With neither a bus address nor a bus in the folder, every row expects an address, which
    // shows the folder chosen.
    const desktop::SessionSetup setup =
        desktop::sessionSetupFor({.qpaPlatform = Text(),
                                  .display = Text(":0"),
                                  .sessionBus = Text(),
                                  .runtimeDir = "/run/user/1000",
                                  .runtimeDirFromSession = fromSession,
                                  .runtimeDirUsable = usable,
                                  .runtimeBusExists = false});
    QCOMPARE(setup.runtimeDir, runtimeDir);
    QCOMPARE(setup.tempDir, tempDir);
    QCOMPARE(setup.sessionBus, bus);
}

// No application object is created, so the code under test has to work without one.
QTEST_APPLESS_MAIN(TestSessionSetup)
#include "tst_session_setup.moc"
