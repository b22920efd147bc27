/*
 * Builds a TForm1 for each test and asks Qt's accessibility interfaces for what a screen reader
 * gets from it: names, descriptions, roles, states, rectangles, relations and announcements. Where
 * a test needs to know the drawn card, it gives deck::programGenerator() a fixed seed; a mirror
 * generator with the same seed and the same ticks then draws along with the window, one draw per
 * new prompt. The words expected for that card come from the prompt functions, while literal texts
 * check the wording and the covered half separately. The program's generator outlives the form, so
 * a test that relies on a certain card must seed it before the first press.
 */
#include "app/tform1.h"
#include "deck/card_draw.h"
#include "deck/card_texts.h"
#include "deck/categories.h"
#include "prompt/prompt_view_text.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The words for a card (or, with none, the legend card) as the prompt view should say them.
QString said(std::optional<int> card, prompt::VisiblePart part) {
    return QString::fromStdString(prompt::promptViewText(card, part));
}

// A failed check inside the helper ends the test, too.
#define PRESS_AND_CHECK(text)                                                                      \
    do {                                                                                           \
        pressAndCheck(text);                                                                       \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Written out instead of being computed by promptViewText, so a comparison with it checks the
// wording as well. It has five pieces joined by ". "; with the lower part covered, the first two
// remain, as nothingTickedKeepsThePictureAndItsWords checks.
const QString legendWhole = QStringLiteral(
    "Legende, Zeichen. Beispiel für Aussprache. (nur manchmal). wissenschaftliche Transkription. "
    "vereinfachte Transkription");

} // namespace

// What a screen reader learns about the window: the tick boxes and radio buttons show no text
// of their own, so they carry the bold label beside them as their name.
class TestWindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choicesAreNamedByTheLabelBesideThem_data();
    void choicesAreNamedByTheLabelBesideThem();
    void picturesAndPanelAreNamedAndDescribed_data();
    void picturesAndPanelAreNamedAndDescribed();
    void promptButtonIsNamedByItsCaptionThroughTheCycle();
    void hiddenPictureHoldersAreNotPresented();
    void windowIsAWindowNamedByItsTitle();
    void picturesAreImagesWithTheirDescriptions();
    void labelsAndTheirControlsAreRelated_data();
    void labelsAndTheirControlsAreRelated();
    void radioPairIsAGroup();
    void eachPressIsAnnouncedWithTheWordsShown_data();
    void eachPressIsAnnouncedWithTheWordsShown();
    void promptViewSaysWhatIsVisibleThroughWholeCycles_data();
    void promptViewSaysWhatIsVisibleThroughWholeCycles();
    void repeatedCardIsSaidAgain();
    void nothingTickedKeepsThePictureAndItsWords();
    void modeChosenWhileCoveredChangesNoWords();

private:
    // Gives null when the form has no widget of that object name.
    QAccessibleInterface* accessible(const char* name) const;
    // Presses the prompt button and checks that the prompt view now says exactly `text` and
    // that its extents are the card's rectangle inside the panel. (The change events a screen
    // reader hears need the accessibility bus: the e2e test checks those.)
    void pressAndCheck(const QString& text);
    // Ticks exactly the boxes given and clears all others; an empty list clears every box.
    void setTicks(std::initializer_list<QCheckBox*> boxes);

    std::unique_ptr<TForm1> form;
};

// Qt Test calls this before each test function and again before each data row, so every row starts
// with the start-up ticks, the character mode and the legend card. If the check below fails, the
// test function is not run.
void TestWindowAccessibility::init() {
    form = std::make_unique<TForm1>();
    form->show();
    // Screen rectangles, the invisible state and the keyboard focus are read later, and they mean
    // something only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestWindowAccessibility::cleanup() {
    // Interfaces obtained from the form become invalid here, so none may be kept from one test to
    // the next.
    form.reset();
}

void TestWindowAccessibility::pressAndCheck(const QString& text) {
    // click() emits its signal before it returns, and the view is read straight away without a
    // turn of the event loop. An update of the words that was put off to the event loop would fail
    // here.
    form->Button1->click();
    QAccessibleInterface* view = accessible("ImageA");
    QCOMPARE(view->text(QAccessible::Description), text);
    // A screen reader can reach the description by two routes, the general text and the image
    // interface; both must give the same words.
    QCOMPARE(view->imageInterface()->imageDescription(), text);

    const pictures::Picture& picture = form->ImageA->picture();
    // The card is drawn at its natural size from the widget's top left corner, so the expected
    // extents take their size from the picture and not from the widget. The legend card, for
    // instance, is 150 by 190 in a widget of 153 by 193.
    const QRect card(form->ImageA->mapToGlobal(QPoint(0, 0)),
                     QSize(picture.width(), picture.height()));
    QCOMPARE(view->rect(), card);
    QVERIFY(accessible("Panel2")->rect().contains(view->rect()));
}

void TestWindowAccessibility::setTicks(std::initializer_list<QCheckBox*> boxes) {
    // The search covers check boxes only, so the radio buttons, and with them the mode, stay as
    // they are.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        box->setChecked(std::find(boxes.begin(), boxes.end(), box) != boxes.end());
}

// findChild searches all levels, so it also finds ImageA inside Panel2. Qt keeps one interface per
// widget as long as the widget lives, which is why the tests may compare interface pointers for
// identity.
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

    // The name alone is read as UTF-8, because it can hold umlauts; the control's object name
    // doubles as the tag of the row.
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
    // Only blanks at the ends are dropped: the two blanks after "Zisch-" belong to the name as
    // they do to the label.
    row("CheckBox5", "Label7", "Konsonanten (Zisch-  und Hauchlaute)", "", false, false);
    // This box has a text of its own, "CheckBox1". The name must still be the label's, so the row
    // shows that the given name wins over the text Qt would otherwise use.
    row("CheckBox1", "Label12", "Ligaturen", "CheckBox1", false, false);
    row("CheckBox7", "Label8", "Zahlen", "", false, false);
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
    QCOMPARE(beside->text().trimmed(), name);
    // An equal y ties the name to the row on which the learner sees it; a label from another row
    // would fail here even if its text matched the table.
    QCOMPARE(beside->y(), button->y());

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Only the presence of a description is required; its wording is left free.
    QVERIFY(!iface->text(QAccessible::Description).isEmpty());
    QCOMPARE(iface->role(), radio ? QAccessible::RadioButton : QAccessible::CheckBox);
    // The state's members are bit-fields, and QCOMPARE needs two values of one type, hence the
    // conversion to bool.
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
    // At start the prompt view shows the legend card, whole.
    QTest::newRow("prompt view") << "ImageA" << QStringLiteral("Vorgabe") << legendWhole;
    // The cover is hidden at start, but its interface can still be asked for its texts.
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
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// Holds one interface through three captions. The name has to follow the button's text on each
// query, since the interface is not fetched again after a press.
void TestWindowAccessibility::promptButtonIsNamedByItsCaptionThroughTheCycle() {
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
        // The press comes after the checks, so the passes see the start, the covered prompt and
        // the shown answer. The third pass finds the first caption again, which closes the cycle.
        form->Button1->click();
    }
}

void TestWindowAccessibility::hiddenPictureHoldersAreNotPresented() {
    // Holder 0 and the 86 cards make 87 holders. They must have interfaces like other widgets, but
    // ones marked invisible, so that a screen reader passes over them.
    for (int holder = 0; holder <= 86; ++holder) {
        const QByteArray name = "Image" + QByteArray::number(holder);
        QAccessibleInterface* iface = accessible(name);
        QVERIFY2(iface, name);
        QVERIFY2(iface->state().invisible, name);
    }
    // The counter-check: without it the loop above would also pass in a window whose controls were
    // all reported invisible.
    for (const char* shown : {"ImageForm", "ImageA", "Panel2", "CheckBox2"})
        QVERIFY2(!accessible(shown)->state().invisible, shown);
}

void TestWindowAccessibility::windowIsAWindowNamedByItsTitle() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), form->windowTitle());
    QVERIFY(window->text(QAccessible::Name).startsWith(QStringLiteral("Varnolix")));
    // The panel must hang directly below the window in the accessibility tree, with no nameless
    // layer between them.
    QCOMPARE(accessible("Panel2")->parent(), window);
}

void TestWindowAccessibility::picturesAreImagesWithTheirDescriptions() {
    // The list mixes shown pictures, the hidden cover and two holders, because role and image
    // interface must not depend on visibility.
    for (const char* name : {"ImageForm", "ImageA", "ImageB", "Image0", "Image17"}) {
        QAccessibleInterface* iface = accessible(name);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QAccessibleImageInterface* image = iface->imageInterface();
        QVERIFY2(image, name);
        // This asks for equality only: two empty descriptions would pass as well.
        QCOMPARE(image->imageDescription(), iface->text(QAccessible::Description));
    }
    // The photo fills the practice surface; the legend card shows at its natural size.
    QCOMPARE(accessible("ImageForm")->rect(),
             QRect(form->ImageForm->mapToGlobal(QPoint(0, 0)), form->ImageForm->size()));
    QCOMPARE(accessible("ImageA")->rect(),
             QRect(form->ImageA->mapToGlobal(QPoint(0, 0)), QSize(150, 190)));
    QCOMPARE(accessible("ImageA")->imageInterface()->imageSize(), QSize(150, 190));
}

void TestWindowAccessibility::labelsAndTheirControlsAreRelated_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("radio");
    const std::pair<const char*, const char*> pairs[] = {
        {"Label4", "CheckBox2"},     {"Label5", "CheckBox3"},    {"Label6", "CheckBox4"},
        {"Label7", "CheckBox5"},     {"Label12", "CheckBox1"},   {"Label8", "CheckBox7"},
        {"Label10", "RadioButton1"}, {"Label9", "RadioButton2"},
    };
    // The radio column is derived from the control's name, so "RadioButton1" gives true and
    // "CheckBox2" gives false; a new pair needs no third entry.
    for (const auto& [label, control] : pairs)
        QTest::newRow(label) << QString::fromLatin1(label) << QString::fromLatin1(control)
                             << QByteArray(control).startsWith("Radio");
}

void TestWindowAccessibility::labelsAndTheirControlsAreRelated() {
    QFETCH(QString, label);
    QFETCH(QString, control);
    QFETCH(bool, radio);
    QAccessibleInterface* labelIface = accessible(label.toLatin1());
    QAccessibleInterface* controlIface = accessible(control.toLatin1());

    // A screen reader takes a radio button's label for its group's: the radio buttons are named
    // by their labels, not labelled by them, and the group has a name of its own.
    const auto labelledBy = controlIface->relations(QAccessible::Label);
    // relations() takes the role that the other object plays: asked for Label, the control returns
    // what labels it. A tick box has one such object and a radio button none.
    QCOMPARE(labelledBy.size(), radio ? 0 : 1);
    if (!radio)
        QCOMPARE(labelledBy.front().first, labelIface);
    // The opposite direction exists for every pair. For a radio button the relation is therefore
    // one-sided: the label points to the button, with a count of 1, but the button gives 0.
    const auto labelFor = labelIface->relations(QAccessible::Labelled);
    QCOMPARE(labelFor.size(), 1);
    QCOMPARE(labelFor.front().first, controlIface);
    // One text, said once: the control's name is the label's text.
    QCOMPARE(controlIface->text(QAccessible::Name), labelIface->text(QAccessible::Name).trimmed());
}

// The group exists for accessibility only: the layout test expects both radio buttons to be
// children of TForm1 itself, so no widget stands for it. It can therefore not be looked up by
// object name and is reached through the first button's parent.
void TestWindowAccessibility::radioPairIsAGroup() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QAccessibleInterface* first = accessible("RadioButton1");
    QAccessibleInterface* second = accessible("RadioButton2");
    QAccessibleInterface* group = first->parent();
    QVERIFY(group);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Art der Vorgabe"));
    QCOMPARE(second->parent(), group);
    QCOMPARE(group->childCount(), 2);
    QCOMPARE(group->child(0), first);
    QCOMPARE(group->child(1), second);
    QCOMPARE(group->indexOfChild(second), 1);
    QCOMPARE(group->parent(), window);
    QVERIFY(group->rect().contains(first->rect()));
    // The group's rectangle has to take in the labels too. Both buttons end at x 393, while Label9
    // reaches x 618, so a rectangle drawn round the buttons alone would fail.
    QVERIFY(group->rect().contains(accessible("Label9")->rect()));

    // The tree reads the same downwards and upwards: the pair only inside its group.
    QCOMPARE(window->indexOfChild(first), -1);
    // Index and child must undo each other: the position the window gives for the group has to
    // lead back to the same interface.
    QCOMPARE(window->child(window->indexOfChild(group)), group);
    // Each child must name the window as its parent; one that named another parent would stand in
    // two places of the tree.
    for (int i = 0; i < window->childCount(); ++i)
        QCOMPARE(window->child(i)->parent(), window);

    // Chosen from the screen reader, as from the keyboard.
    second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(form->RadioButton2->isChecked());
    QVERIFY(second->state().checked);
    QVERIFY(!first->state().checked);
}

namespace {

// What a screen reader is told by the program's own notification: on Linux the name it has when
// it becomes showing, on Windows the string value change Qt raises as a notification.
struct Announcements {
    QStringList shownNames;
    QStringList stringValues;
};
// Qt's update handler is a plain function that can carry no data, so the recorder finds its target
// through this pointer. While it is null, nothing is recorded.
Announcements* heard = nullptr;

// Runs for every accessibility event of the process, so it first drops those whose source is not a
// notification, such as the button's own changes.
void recordAnnouncement(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    if (!heard || !source || source->role() != QAccessible::Notification)
        return;
    // The name is read at the moment of the event; it must already be set when the notification
    // becomes showing, or an old or empty text is recorded.
    if (event->type() == QAccessible::ObjectShow)
        heard->shownNames << source->text(QAccessible::Name);
    if (event->type() == QAccessible::ValueChanged) {
        const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        // A value change can also carry a number; only strings count as spoken words.
        if (value.typeId() == QMetaType::QString)
            heard->stringValues << value.toString();
    }
}

} // namespace

void TestWindowAccessibility::eachPressIsAnnouncedWithTheWordsShown_data() {
    QTest::addColumn<bool>("showCharacter");
    QTest::newRow("character") << true;
    QTest::newRow("explanation") << false;
}

void TestWindowAccessibility::eachPressIsAnnouncedWithTheWordsShown() {
    QFETCH(bool, showCharacter);
    using prompt::VisiblePart;
    (showCharacter ? form->RadioButton1 : form->RadioButton2)->setChecked(true);
    // The window and the mirror start from one seed and draw under the same ticks, so their draws
    // match one for one. An extra draw on either side would shift all later cards.
    deck::programGenerator() = deck::RandomGenerator(46e6);
    deck::RandomGenerator mirror(46e6);
    // These must equal the boxes ticked in the window at start, here the first and the third
    // category, since the ticks decide which cards can be drawn.
    const deck::TickStates ticks{true, false, true, false, false, false};

#ifdef Q_OS_WIN
    // A screen reader's first question to the window, which switches Qt's accessibility on.
    // (UiaRootObjectId: MinGW's uiautomationcoreapi.h does not compile as C++.)
    const LPARAM uiaRootObjectId = -25;
    SendMessageW(reinterpret_cast<HWND>(form->winId()), WM_GETOBJECT, 0, uiaRootObjectId);
#endif
    // Asked only after the message above, because on Windows that message is what switches
    // accessibility on. While it is inactive, Qt passes no events to the handler and nothing could
    // be recorded.
    if (!QAccessible::isActive())
        QSKIP("No screen reader can switch accessibility on here (Qt's offscreen platform); "
              "e2e_screen_reader hears the announcements from Orca");

    Announcements announcements;
    heard = &announcements;
    // The call returns the handler that was in place before, which is kept so that it can be put
    // back after the loop.
    const QAccessible::UpdateHandler platform =
        QAccessible::installUpdateHandler(recordAnnouncement);
    QStringList expected;
    for (int cycle = 0; cycle < 5; ++cycle) {
        // One draw per cycle: only the first press of a cycle asks for a new card, and the second
        // shows the answer to the same one.
        const int card = *deck::drawCard(ticks, mirror);
        const auto words = [](const char* caption, int card, VisiblePart part) {
            return QString::fromStdString(
                prompt::pressAnnouncement(caption, prompt::promptViewText(card, part)));
        };
        form->Button1->click();
        expected << words("Vorgabe erläutern", card,
                          showCharacter ? VisiblePart::UpperPart : VisiblePart::LowerPart);
        // Never a word of the covered half.
        const std::string_view character = deck::cardText(card).character;
        // The character is a string_view, which need not end in a null byte, so its length is
        // passed along.
        const QString characterText =
            QString::fromUtf8(character.data(), qsizetype(character.size()));
        // There are two announcements per cycle, so the prompt of cycle 3 stands at index 6.
        // value() gives an empty string for a missing entry, which then fails the check below
        // instead of reading past the end.
        const QString asked = announcements.stringValues.value(2 * cycle);
        if (showCharacter)
            QCOMPARE(asked, QStringLiteral("Vorgabe erläutern. Zeichen, ") + characterText);
        else
            QVERIFY2(!asked.contains(characterText) &&
                         asked.contains(QStringLiteral("Transkription")),
                     qPrintable(asked));
        form->Button1->click();
        expected << words("Neue Vorgabe", card, VisiblePart::Whole);
    }
    // The earlier handler goes back in and recording stops before the lists are compared, so the
    // lists no longer change.
    QAccessible::installUpdateHandler(platform);
    heard = nullptr;

    // Once per press, the same words on both systems, and the focus never left the button.
    QCOMPARE(announcements.shownNames, expected);
    QCOMPARE(announcements.stringValues, expected);
    QVERIFY(form->Button1->hasFocus());

    // The notification is the window's last child, with nothing on screen.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QAccessibleInterface* notification = window->child(window->childCount() - 1);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->parent(), window);
    // After the last press the notification still holds the last announcement, so the words can be
    // read again.
    QCOMPARE(notification->text(QAccessible::Name), expected.back());
    QVERIFY(notification->rect().isEmpty());
}

void TestWindowAccessibility::promptViewSaysWhatIsVisibleThroughWholeCycles_data() {
    QTest::addColumn<bool>("showCharacter");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("allTicked");
    // A data row must match the column's type exactly, and 46e6 is a double; hence the quint32
    // round each seed.
    QTest::newRow("character, start-up ticks") << true << quint32(46e6) << false;
    QTest::newRow("explanation, start-up ticks") << false << quint32(51234567) << false;
    QTest::newRow("character, all ticked") << true << quint32(7) << true;
    QTest::newRow("explanation, all ticked") << false << quint32(86399999) << true;
}

void TestWindowAccessibility::promptViewSaysWhatIsVisibleThroughWholeCycles() {
    QFETCH(bool, showCharacter);
    QFETCH(quint32, seed);
    QFETCH(bool, allTicked);
    using prompt::VisiblePart;

    (showCharacter ? form->RadioButton1 : form->RadioButton2)->setChecked(true);
    if (allTicked)
        for (QCheckBox* box : form->findChildren<QCheckBox*>())
            box->setChecked(true);
    deck::programGenerator() = deck::RandomGenerator(seed);
    deck::RandomGenerator mirror(seed);
    deck::TickStates ticks{};
    // Rebuilds the window's ticks for the mirror: all get the row's value, then the two boxes
    // ticked at start are set. Without "all ticked" this gives true, false, true, false, false,
    // false.
    for (bool& ticked : ticks)
        ticked = allTicked;
    ticks[0] = ticks[2] = true; // Vokale (am Wortanfang), Konsonaten (Verschlusslaute)

    const VisiblePart covered = showCharacter ? VisiblePart::UpperPart : VisiblePart::LowerPart;
    // Thirty cycles are sixty presses, each checked for its words and its rectangle.
    for (int cycle = 0; cycle < 30; ++cycle) {
        const int card = *deck::drawCard(ticks, mirror);
        PRESS_AND_CHECK(said(card, covered));
        // The covered half is never said.
        const QString asked = accessible("ImageA")->text(QAccessible::Description);
        const std::string_view character = deck::cardText(card).character;
        const QString characterText =
            QString::fromUtf8(character.data(), qsizetype(character.size()));
        // In character mode the whole text is known and is compared exactly. In explanation mode
        // neither the character nor its heading "Zeichen" may appear, as even the heading would
        // speak of the covered part.
        if (showCharacter)
            QCOMPARE(asked, QStringLiteral("Zeichen, ") + characterText);
        else
            QVERIFY2(!asked.contains(characterText) && !asked.contains(QStringLiteral("Zeichen")),
                     qPrintable(asked));
        // The answer takes no card from the mirror: it shows the whole of the card just asked.
        PRESS_AND_CHECK(said(card, VisiblePart::Whole));
    }
}

// Finds a seed whose first two draws give the same card and runs two full cycles with it, so the
// view must change its words although the picture stays the same.
void TestWindowAccessibility::repeatedCardIsSaidAgain() {
    setTicks({form->CheckBox7}); // ten numerals: a repeat comes soon
    deck::TickStates ticks{false, false, false, false, true, false};
    std::uint32_t seed = 0;
    for (;; ++seed) {
        deck::RandomGenerator probe(seed);
        // Both draws come from the same probe, one after the other. Which side is evaluated first
        // does not matter, as only their equality counts.
        if (deck::drawCard(ticks, probe) == deck::drawCard(ticks, probe))
            break;
    }
    // The probe has used up its two draws, so the window's generator starts afresh from the seed
    // that was found.
    deck::programGenerator() = deck::RandomGenerator(seed);
    deck::RandomGenerator mirror(seed);
    // One draw from the mirror is enough, because the second cycle is known to repeat this card.
    const int card = *deck::drawCard(ticks, mirror);
    for (int repeat = 0; repeat < 2; ++repeat) {
        PRESS_AND_CHECK(said(card, prompt::VisiblePart::UpperPart));
        PRESS_AND_CHECK(said(card, prompt::VisiblePart::Whole));
    }
}

void TestWindowAccessibility::nothingTickedKeepsThePictureAndItsWords() {
    using prompt::VisiblePart;
    // With no category ticked there is no card to draw. A press then keeps the picture in the view
    // and only moves the cover, and the words must follow the cover alone.
    setTicks({});
    // The first prompt covers the legend card, which the view still holds.
    PRESS_AND_CHECK(said(std::nullopt, VisiblePart::UpperPart));
    QCOMPARE(accessible("ImageA")->text(QAccessible::Description),
             QStringLiteral("Legende, Zeichen. Beispiel für Aussprache"));
    PRESS_AND_CHECK(legendWhole);
    // Chosen while nothing is covered, so the very next prompt hides the upper part.
    form->RadioButton2->setChecked(true);
    PRESS_AND_CHECK(said(std::nullopt, VisiblePart::LowerPart));
    PRESS_AND_CHECK(legendWhole);

    setTicks({form->CheckBox1});
    deck::programGenerator() = deck::RandomGenerator(0);
    const int card = 72; // the first draw from seed 0 is the category's first card
    PRESS_AND_CHECK(said(card, VisiblePart::LowerPart));
    PRESS_AND_CHECK(said(card, VisiblePart::Whole));
    // Clearing the ticks now shows that the view keeps the card it last held, 72, and does not go
    // back to the legend card.
    setTicks({});
    PRESS_AND_CHECK(said(card, VisiblePart::LowerPart));
    PRESS_AND_CHECK(said(card, VisiblePart::Whole));
}

void TestWindowAccessibility::modeChosenWhileCoveredChangesNoWords() {
    deck::programGenerator() = deck::RandomGenerator(0);
    PRESS_AND_CHECK(said(1, prompt::VisiblePart::UpperPart));
    // The choice falls between a prompt and its answer. The words stay those of the upper part,
    // and the next press still uncovers the whole card.
    form->RadioButton2->setChecked(true);
    QCOMPARE(accessible("ImageA")->text(QAccessible::Description),
             said(1, prompt::VisiblePart::UpperPart));
    PRESS_AND_CHECK(said(1, prompt::VisiblePart::Whole));
}

// The test class is defined in this source file and not in a header, so the output of moc has to
// be included below; without it the class has no meta-object and the program does not link.
QTEST_MAIN(TestWindowAccessibility)
#include "tst_window_accessibility.moc"
