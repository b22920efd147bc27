/*
 * Asks Qt's accessibility interfaces what a screen reader would be told about the program's real
 * window. Each test gets a freshly built and shown TForm1, finds controls by object name and
 * compares their accessible name, description, role and state with what the window shows. Choices
 * are checked against the label beside them, pictures against fixed texts, and the prompt button
 * against its changing caption. The numbered picture holders must be reported as invisible.
 */
#include "app/tform1.h"

#include <QAccessible>
#include <QTest>

#include <memory>

// What a screen reader learns about the window: the tick boxes and radio buttons show no text
// of their own, so they carry the bold label beside them as their name.
class TestWindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and also before each data row, so ticks and
    // clicks from one row never reach the next.
    void init();
    void cleanup();

    void choicesAreNamedByTheLabelBesideThem_data();
    void choicesAreNamedByTheLabelBesideThem();
    void picturesAndPanelAreNamedAndDescribed_data();
    void picturesAndPanelAreNamedAndDescribed();
    void promptButtonIsNamedByItsCaptionThroughTheCycle();
    void hiddenPictureHoldersAreNotPresented();

private:
    QAccessibleInterface* accessible(const char* name) const;

    std::unique_ptr<TForm1> form;
};

void TestWindowAccessibility::init() {
    form = std::make_unique<TForm1>();
    form->show();
    // The states read later, such as invisible and focusable, are meaningful only once the window
    // is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestWindowAccessibility::cleanup() {
    // Destroys the window with its widgets; an interface fetched in a test must not be used beyond
    // this point.
    form.reset();
}

// Returns null if the window has no widget with that object name, so callers check the result
// before they use it, and a renamed control shows up as a failed check.
QAccessibleInterface* TestWindowAccessibility::accessible(const char* name) const {
    auto* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

void TestWindowAccessibility::choicesAreNamedByTheLabelBesideThem_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("ticked");

    // Puts the columns in order and uses the control's object name as the row name. Only the
    // accessible name is read as UTF-8, since it may hold umlauts; the other texts are plain
    // ASCII.
    const auto row = [](const char* control, const char* label, const char* name,
                        const char* shownText, bool radio, bool ticked) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(label)
                               << QString::fromUtf8(name) << QString::fromLatin1(shownText) << radio
                               << ticked;
    };
    row("CheckBox2", "Label4", "Vokale (am Wortanfang)", "", false, true);
    row("CheckBox3", "Label5", "Vokale (nach Konsonaten)", "", false, false);
    // The label ends in a blank; the name does not, so that nothing trails when it is read out.
    row("CheckBox4", "Label6", "Konsonaten (Verschlusslaute)", " ", false, true);
    // Names are compared character by character, the two blanks after "Zisch-" included, because
    // they have to match the label as it is written.
    row("CheckBox5", "Label7", "Konsonanten (Zisch-  und Hauchlaute)", "", false, false);
    row("CheckBox1", "Label12", "Ligaturen", "CheckBox1", false, false);
    row("CheckBox7", "Label8", "Zahlen", "", false, false);
    // The two radio buttons form one choice, so just one of them starts ticked.
    row("RadioButton1", "Label10", "Vorgabe eines Sanskrit - Zeichens", "", true, true);
    row("RadioButton2", "Label9", "Vorgabe der Erklärung eines Zeichens", "", true, false);
}

void TestWindowAccessibility::choicesAreNamedByTheLabelBesideThem() {
    QFETCH(QString, control);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, shownText);
    QFETCH(bool, radio);
    QFETCH(bool, ticked);

    auto* button = form->findChild<QAbstractButton*>(control);
    auto* beside = form->findChild<QLabel*>(label);
    QVERIFY(button && beside);
    // Ties the expected name to the label that is really shown: if the label is reworded, the row
    // fails until both agree. Trimming removes blanks at the ends only.
    QCOMPARE(beside->text().trimmed(), name);
    // The same height shows that this is the label in the button's row and not that of another
    // choice.
    QCOMPARE(beside->y(), button->y());

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(!iface->text(QAccessible::Description).isEmpty());
    QCOMPARE(iface->role(), radio ? QAccessible::RadioButton : QAccessible::CheckBox);
    // The state is a bit field, so it is turned into a bool to have the type QCOMPARE needs.
    QCOMPARE(bool(iface->state().checked), ticked);
    QVERIFY(iface->state().focusable);

    // The name is for the screen reader only: the box still shows what it showed.
    QCOMPARE(button->text(), shownText);
}

void TestWindowAccessibility::picturesAndPanelAreNamedAndDescribed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("practice surface")
        << "ImageForm" << QStringLiteral("Übungsfläche")
        << QStringLiteral(
               "Foto, auf dem Sie mit gedrückter Maustaste das Zeichen frei Hand nachschreiben");
    QTest::newRow("prompt view") << "ImageA" << QStringLiteral("Vorgabe")
                                 << QStringLiteral("Die gezogene Karte mit Zeichen und Umschrift; "
                                                   "zu Beginn die Legende, wo auf einer Karte was "
                                                   "steht");
    QTest::newRow("cover") << "ImageB" << QStringLiteral("Abdeckung")
                           << QStringLiteral("Weiße Fläche über dem verdeckten Teil der Karte");
    QTest::newRow("prompt panel") << "Panel2" << QStringLiteral("Vorgabefeld")
                                  << QStringLiteral(
                                         "Feld mit der Karte der Vorgabe und ihrer Abdeckung");
}

void TestWindowAccessibility::picturesAndPanelAreNamedAndDescribed() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QAccessibleInterface* iface = accessible(control.toLatin1());
    // A control that is missing ends the row here, before the interface is used.
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void TestWindowAccessibility::promptButtonIsNamedByItsCaptionThroughTheCycle() {
    // Fetched once and asked again after each click, so the name has to follow the caption and
    // cannot be a copy taken at the start.
    QAccessibleInterface* iface = accessible("Button1");
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->text(QAccessible::Description).contains(QStringLiteral("Karte")));

    // The caption is the state of the prompt cycle; a fixed name would hide it.
    for (const QString& caption :
         {QStringLiteral("Neue Vorgabe"), QStringLiteral("Vorgabe erläutern"),
          QStringLiteral("Neue Vorgabe")}) {
        QCOMPARE(form->Button1->text(), caption);
        QCOMPARE(iface->text(QAccessible::Name), caption);
        // Each click moves on to the caption expected next, and after two clicks the first is
        // back. The click after the last comparison has no effect on other tests, as cleanup
        // discards the window.
        form->Button1->click();
    }
}

void TestWindowAccessibility::hiddenPictureHoldersAreNotPresented() {
    // Covers Image0 to Image86, both included, which makes 87 holders. Each must exist and be
    // reported as invisible; the name serves as the message, so a failure tells which one it was.
    for (int holder = 0; holder <= 86; ++holder) {
        const QByteArray name = "Image" + QByteArray::number(holder);
        QAccessibleInterface* iface = accessible(name);
        QVERIFY2(iface, name);
        QVERIFY2(iface->state().invisible, name);
    }
    // The counter-check: if the whole window were reported as invisible, the loop above would pass
    // for the wrong reason.
    for (const char* shown : {"ImageForm", "ImageA", "Panel2", "CheckBox2"})
        QVERIFY2(!accessible(shown)->state().invisible, shown);
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
