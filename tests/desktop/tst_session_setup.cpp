#include "desktop/linux/session_setup.h"

#include <QTest>

// How the program chooses to talk to the desktop session: through X where an X display is
// offered, and never by starting a session bus of its own.
class TestSessionSetup : public QObject {
    Q_OBJECT

private slots:
    void choosesPlatformAndBus_data();
    void choosesPlatformAndBus();
};

using Text = std::optional<std::string>;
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
    const Text xcbFirst = "xcb;wayland";
    QTest::newRow("X11 session with its bus")
        << none << Text(":0") << userBus << true << xcbFirst << none;
    QTest::newRow("Wayland session offering XWayland")
        << none << Text(":1") << userBus << true << xcbFirst << none;
    QTest::newRow("Wayland only") << none << none << userBus << true << none << none;
    QTest::newRow("the user's own platform holds")
        << Text("wayland") << Text(":1") << userBus << true << none << none;
    QTest::newRow("bus found in the runtime folder only")
        << none << Text(":0") << none << true << xcbFirst << none;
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
    const desktop::SessionSetup setup = desktop::sessionSetupFor({.qpaPlatform = userPlatform,
                                                                  .display = display,
                                                                  .sessionBus = busAddress,
                                                                  .runtimeDir = "/run/user/1000",
                                                                  .runtimeBusExists = runtimeBus});
    QCOMPARE(setup.qpaPlatform, platform);
    QCOMPARE(setup.sessionBus, bus);
}

QTEST_APPLESS_MAIN(TestSessionSetup)
#include "tst_session_setup.moc"
