#include "desktop/desktop.h"
#include "widgets/error_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <windows.h>

// The program's error box on Windows: the system's own message box, found among the thread's
// windows while it shows, read, and closed with OK as a learner would.
namespace {

struct SeenBox {
    QString title;
    QString text;
    bool stopIcon = false;
    bool okOnly = false;
    bool windowDisabled = false;
};

QString windowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return QString::fromWCharArray(text);
}

BOOL CALLBACK findDialog(HWND window, LPARAM found) {
    wchar_t windowClass[16] = {};
    GetClassNameW(window, windowClass, 16);
    if (QString::fromWCharArray(windowClass) != u"#32770")
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The icon a message box shows: its static control drawing an icon.
BOOL CALLBACK findIcon(HWND control, LPARAM found) {
    if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
        return TRUE;
    *reinterpret_cast<HICON*>(found) =
        reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    return FALSE;
}

HICON iconOf(HWND box) {
    HICON icon = nullptr;
    EnumChildWindows(box, findIcon, reinterpret_cast<LPARAM>(&icon));
    return icon;
}

// A message box's text is its static control 0xFFFF.
HWND messageBoxOfThisThread() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

class TestSystemStopBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { desktop::prepareSession(); }

    void anErrorIsShownInTheSystemsBox() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SeenBox seen;
        int looks = 0;
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, [&] {
            ++looks;
            const HWND box = messageBoxOfThisThread();
            if (!box && looks < 500)
                return;
            look.stop();
            if (!box) {
                // Some other box: closed, so that the test fails rather than waits for ever.
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            seen.title = windowText(box);
            seen.text = windowText(GetDlgItem(box, 0xFFFF));
            seen.stopIcon = iconOf(box) == LoadIconW(nullptr, IDI_HAND);
            seen.okOnly = GetDlgItem(box, IDOK) && !GetDlgItem(box, IDCANCEL) &&
                          !GetDlgItem(box, IDYES) && !GetDlgItem(box, IDNO);
            seen.windowDisabled = !IsWindowEnabled(reinterpret_cast<HWND>(window.winId()));
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        look.start();
        widgets::showErrorBox(QStringLiteral("Die Karte fehlt"));
        QCOMPARE(seen.title, widgets::applicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(seen.text, QStringLiteral("Die Karte fehlt."));
        QVERIFY(seen.stopIcon);
        QVERIFY(seen.okOnly);
        QVERIFY2(seen.windowDisabled, "the box is modal for the program's windows");
        QVERIFY(IsWindowEnabled(reinterpret_cast<HWND>(window.winId())));
    }
};

QTEST_MAIN(TestSystemStopBox)
#include "tst_system_stop_box.moc"
