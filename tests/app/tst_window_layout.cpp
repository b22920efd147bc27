/*
 * Compares a freshly built TForm1 with written-out expectations: class, parent, rectangle, text
 * and visibility of its controls, their stacking, start states, fonts, colours and the window
 * frame. visibleControls is the main table: it gives the data rows for the layout and the label
 * fonts, and its order is the expected painting order, so one changed entry reaches several tests.
 * The picture holders are not in it; they are found by number through holderName and told apart by
 * isHolder. init leaves the window unshown, and a test that depends on real visibility shows it
 * itself.
 */
#include "app/tform1.h"
#include "deck/categories.h"
#include "widgets/synthetic_bold_label.h"

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// The two parts of the title stand 61 blanks apart; the count is given as a number because it
// cannot be seen in a string.
const QString caption =
    QStringLiteral("Varnolix") + QString(61, u' ') + QStringLiteral("Mai 2007 Quastmoor (ZQT)");
// qRgb gives an opaque colour, as QImage::pixel does for the RGB32 images made by rendered(), so
// the two can be compared directly.
const QRgb black = qRgb(0, 0, 0);
const QRgb purple = qRgb(128, 0, 128);

// One expected control. The name is its object name and also the tag of its data row, through
// which the tests find the widget again.
struct Control {
    const char* name;
    const char* kind;
    const char* parent;
    // Relative to the parent, so the values of ImageA and ImageB count from the corner of Panel2.
    QRect geometry;
    const char* text; // caption, or for an image the picture the layout gives it
    // Means that the control is not hidden itself; this can be told even while the window is not
    // shown.
    bool shown;
};

// The visible controls in their stacking order, bottom to top.
const Control visibleControls[] = {
    {"ImageForm", "widgets::TImage", "TForm1", {8, 8, 449, 233}, "", true},
    {"Label4",
     "widgets::SyntheticBoldLabel",
     "TForm1",
     {40, 248, 138, 13},
     "Vokale (am Wortanfang)",
     true},
    {"Label5",
     "widgets::SyntheticBoldLabel",
     "TForm1",
     {40, 266, 151, 13},
     "Vokale (nach Konsonaten)",
     true},
    {"Label6",
     "widgets::SyntheticBoldLabel",
     "TForm1",
     {40, 283, 173, 13},
     "Konsonaten (Verschlusslaute) ",
     true},
    {"Label7",
     "widgets::SyntheticBoldLabel",
     "TForm1",
     {40, 301, 220, 13},
     "Konsonanten (Zisch-  und Hauchlaute)",
     true},
    {"Label8", "widgets::SyntheticBoldLabel", "TForm1", {40, 336, 40, 13}, "Zahlen", true},
    {"Label9",
     "widgets::SyntheticBoldLabel",
     "TForm1",
     {400, 272, 218, 13},
     "Vorgabe der Erklärung eines Zeichens",
     true},
    {"Label10",
     "widgets::SyntheticBoldLabel",
     "TForm1",
     {400, 256, 196, 13},
     "Vorgabe eines Sanskrit - Zeichens",
     true},
    {"Label12", "widgets::SyntheticBoldLabel", "TForm1", {40, 318, 54, 13}, "Ligaturen", true},
    {"Label1",
     "widgets::SyntheticBoldLabel",
     "TForm1",
     {32, 40, 112, 13},
     "Arjuna und Krishna ",
     true},
    {"Label2", "QLabel", "TForm1", {312, 24, 124, 13}, "Bei gedrückter  Maustaste", false},
    {"Label3", "QLabel", "TForm1", {312, 40, 126, 13}, "können Sie hier im Bereich", false},
    {"Label11", "QLabel", "TForm1", {312, 56, 98, 13}, "des Bildes selbst das", false},
    {"Label13", "QLabel", "TForm1", {32, 56, 66, 13}, "Bhagavadgita", true},
    {"Label14", "QLabel", "TForm1", {32, 72, 46, 13}, "Rishikesh", true},
    {"Label15", "QLabel", "TForm1", {312, 72, 93, 13}, "Zeichnen üben . . . ", false},
    {"Button1", "QPushButton", "TForm1", {352, 304, 281, 49}, "Neue Vorgabe", true},
    {"CheckBox2", "QCheckBox", "TForm1", {16, 248, 17, 20}, "", true},
    {"CheckBox3", "QCheckBox", "TForm1", {16, 266, 17, 20}, "", true},
    {"CheckBox4", "QCheckBox", "TForm1", {16, 283, 17, 20}, " ", true},
    {"CheckBox5", "QCheckBox", "TForm1", {16, 301, 17, 20}, "", true},
    {"CheckBox7", "QCheckBox", "TForm1", {16, 336, 17, 20}, "", true},
    {"RadioButton1", "QRadioButton", "TForm1", {376, 256, 17, 20}, "", true},
    {"RadioButton2", "QRadioButton", "TForm1", {376, 272, 17, 20}, "", true},
    {"CheckBox1", "QCheckBox", "TForm1", {16, 318, 17, 20}, "CheckBox1", true},
    {"Panel2", "widgets::BevelPanel", "TForm1", {464, 8, 169, 233}, "Panel2", true},
    {"ImageA", "widgets::TImage", "Panel2", {8, 16, 153, 193}, ":/assets/legend.jpg", true},
    {"ImageB", "widgets::TImage", "Panel2", {8, 8, 153, 100}, ":/assets/cover.bmp", false},
};

// Returns the text to compare with Control::text, taken from a different place for each kind of
// widget. The panel matches none of the casts and is asked for its "caption" property; a widget
// without one gives an empty string.
QString textOf(const QWidget* control) {
    if (auto label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto image = qobject_cast<const widgets::TImage*>(control))
        return image->pictureFile();
    return control->property("caption").toString();
}

QString holderName(int number) {
    return QStringLiteral("Image%1").arg(number);
}

// True for "Image" followed by a whole number. "Image12" leaves "12" and counts; "ImageForm" and
// "ImageA" leave no number, so the pictures of the visible layout are not taken for holders.
bool isHolder(const QObject* object) {
    bool numbered = false;
    const QString name = object->objectName();
    if (name.startsWith(u"Image"))
        name.mid(5).toInt(&numbered);
    return numbered;
}

// Columns of the image that hold any pixel other than the background.
std::pair<int, int> inkColumns(const QImage& image, QRgb background) {
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

QImage rendered(QWidget* widget) {
    // Draws the widget onto white, so any other pixel is ink. render() also works on a widget that
    // was never shown.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image, {}, {}, QWidget::DrawChildren); // no background: the ink alone
    return image;
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAsLaidOut_data();
    void controlsAsLaidOut();
    void exactlyTheLaidOutControls();
    void holdersLieOutsideAndHoldTheirPictures();
    void builtInPicturesOfTheVisibleImages();
    void stackingOrder();
    void startStates();
    void tickBoxesAsTheCategoryTableSays_data();
    void tickBoxesAsTheCategoryTableSays();
    void labelFontsAndWidths_data();
    void labelFontsAndWidths();
    void boldIsDrawnSynthetically();
    void labelColours_data();
    void labelColours();
    void buttonCaptionFont();
    void windowCaptionAndFrame();

private:
    // Gives null when the name is unknown or when the widget is not of type T.
    template <typename T = QWidget> T* control(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TForm1> form;
};

void TestWindowLayout::init() {
    form = std::make_unique<TForm1>();
}
void TestWindowLayout::cleanup() {
    form.reset();
}

void TestWindowLayout::controlsAsLaidOut_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    for (const Control& c : visibleControls)
        QTest::newRow(c.name) << QString::fromLatin1(c.kind) << QString::fromLatin1(c.parent)
                              << c.geometry << QString::fromUtf8(c.text) << c.shown;
}

void TestWindowLayout::controlsAsLaidOut() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    const QWidget* widget = control(QTest::currentDataTag());
    QVERIFY(widget);
    // className() gives the class of the object itself with its namespace, so a base or derived
    // class in its place would fail.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(textOf(widget), text);
    // isHidden() and not isVisible(): in a window that is not shown, every child counts as not
    // visible.
    QCOMPARE(!widget->isHidden(), shown);
}

// Looks for missing controls and for extra ones, which the test driven by the table cannot notice.
void TestWindowLayout::exactlyTheLaidOutControls() {
    QStringList expected;
    for (const Control& c : visibleControls)
        expected << QString::fromLatin1(c.name);
    for (int n = 0; n <= deck::lastCard; ++n)
        expected << holderName(n);
    QStringList found;
    // Widgets without a name and those that Qt makes for itself, with names in "qt_", are not part
    // of the layout.
    for (const QWidget* widget : form->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            found << widget->objectName();
    // The two lists come in different orders, so both are sorted; the painting order is checked in
    // stackingOrder.
    expected.sort();
    found.sort();
    // 28 entries in the table and 87 holders, 0 to 86, make 115. The count is checked first, as a
    // failure there is easier to read than two long lists.
    QCOMPARE(found.size(), 115);
    QCOMPARE(found, expected);
}

void TestWindowLayout::holdersLieOutsideAndHoldTheirPictures() {
    // Shown here so that a holder that is not visible must be hidden itself and not merely sit in
    // an unshown window.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (int n = 0; n <= deck::lastCard; ++n) {
        const auto holder = form->findChild<widgets::TImage*>(holderName(n));
        QVERIFY(holder);
        QCOMPARE(holder->parentWidget(), form.get());
        // The window is 642 wide, so a holder at 776 or beyond lies outside it even if it were
        // made visible.
        QVERIFY(holder->x() >= 776);
        QVERIFY(!holder->isVisible());
        const pictures::Picture& picture = holder->picture();
        // Holder 0 has the background as a bitmap; the others have cards as JPEG pictures.
        if (n == 0) {
            QCOMPARE(holder->pictureFile(), QStringLiteral(":/assets/background.bmp"));
            QCOMPARE(picture.kind(), pictures::PictureKind::Bitmap);
            QCOMPARE(QSize(picture.width(), picture.height()), QSize(460, 233));
        } else {
            // The number is padded to two digits in the file name but not in the object name:
            // Image7 belongs to ":/assets/cards/07.jpg".
            QCOMPARE(holder->pictureFile(),
                     QStringLiteral(":/assets/cards/%1.jpg").arg(n, 2, 10, QLatin1Char('0')));
            QCOMPARE(picture.kind(), pictures::PictureKind::Jpeg);
            // mid(2) drops the ":/" of the resource path, so the same file is opened below the
            // source directory. The environment variable must be set for this to work.
            QFile committed(qEnvironmentVariable("VARNOLIX_SOURCE_DIR") + u'/' +
                            holder->pictureFile().mid(2));
            QVERIFY(committed.open(QIODevice::ReadOnly));
            const auto card = pictures::Picture::fromFileBytes(committed.readAll());
            // Compares the dimensions only, not the pixels.
            QCOMPARE(QSize(picture.width(), picture.height()), QSize(card.width(), card.height()));
        }
    }
}

void TestWindowLayout::builtInPicturesOfTheVisibleImages() {
    const pictures::Picture& legend = control<widgets::TImage>("ImageA")->picture();
    QCOMPARE(legend.kind(), pictures::PictureKind::Jpeg);
    QCOMPARE(QSize(legend.width(), legend.height()), QSize(150, 190));
    const pictures::Picture& cover = control<widgets::TImage>("ImageB")->picture();
    QCOMPARE(cover.kind(), pictures::PictureKind::Bitmap);
    // The cover picture is 190 high but its widget is 100 high in the layout, so it fits only
    // because ImageB stretches, as checked below.
    QCOMPARE(QSize(cover.width(), cover.height()), QSize(153, 190));
    // The practice surface gets its picture when the window is first activated.
    QVERIFY(control<widgets::TImage>("ImageForm")->picture().isEmpty());

    QVERIFY(control<widgets::TImage>("ImageForm")->stretch());
    QVERIFY(control<widgets::TImage>("ImageB")->stretch());
    // The card must not stretch: its widget is slightly larger than the legend, and scaling would
    // distort it.
    QVERIFY(!control<widgets::TImage>("ImageA")->stretch());
}

void TestWindowLayout::stackingOrder() {
    // Siblings paint in the order of their parent's children, later over earlier.
    QStringList stacked;
    // Only direct children are looked at, so the two pictures in the panel are left out here and
    // compared at the end of the test.
    for (const QObject* child : form->children())
        if (child->isWidgetType() && !isHolder(child))
            stacked << child->objectName();
    QStringList expected;
    for (const Control& c : visibleControls)
        if (QLatin1String(c.parent) == u"TForm1")
            expected << QString::fromLatin1(c.name);
    QCOMPARE(stacked, expected);

    // Every image and label lies below the button, the tick boxes, the radio buttons and the
    // panel.
    const QObjectList& children = form->children();
    // Button1 is the lowest of the controls that lie above the pictures. The index counts all
    // children, so the holders, too, must come before it.
    const qsizetype firstAbove = children.indexOf(control("Button1"));
    for (qsizetype i = 0; i < children.size(); ++i) {
        const bool imageOrLabel = qobject_cast<const widgets::TImage*>(children[i]) ||
                                  qobject_cast<const QLabel*>(children[i]);
        if (imageOrLabel)
            QVERIFY2(i < firstAbove, qPrintable(children[i]->objectName()));
    }
    // The cover has to come after the card, or it would be painted below it and hide nothing.
    QCOMPARE(control("Panel2")->children().indexOf(control("ImageA")) <
                 control("Panel2")->children().indexOf(control("ImageB")),
             true);
}

void TestWindowLayout::startStates() {
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Neue Vorgabe"));
    const std::pair<const char*, bool> ticks[] = {{"CheckBox2", true},  {"CheckBox3", false},
                                                  {"CheckBox4", true},  {"CheckBox5", false},
                                                  {"CheckBox7", false}, {"CheckBox1", false}};
    for (const auto& [name, ticked] : ticks)
        QCOMPARE(control<QCheckBox>(name)->isChecked(), ticked);
    QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(!control<QRadioButton>("RadioButton2")->isChecked());
    // One group: selecting one clears the other.
    control<QRadioButton>("RadioButton2")->click();
    QVERIFY(!control<QRadioButton>("RadioButton1")->isChecked());
    // Qt switches autoDefault on by itself only for a button in a dialog, so the property is worth
    // checking on its own.
    QVERIFY(control<QPushButton>("Button1")->autoDefault());
}

void TestWindowLayout::tickBoxesAsTheCategoryTableSays_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < deck::categories.size(); ++i)
        QTest::newRow(qPrintable(QString::fromLatin1(deck::categories[i].tickBox))) << int(i);
}

// The category table names each group's tick box, its label and its start state: the window built
// from the layout file has them so, and ticked alone, the box gives only that group's cards.
void TestWindowLayout::tickBoxesAsTheCategoryTableSays() {
    QFETCH(int, index);
    const deck::Category& category = deck::categories[std::size_t(index)];
    const QString label =
        QString::fromUtf8(category.label.data(), qsizetype(category.label.size()));
    const auto box = form->findChild<QCheckBox*>(QString::fromLatin1(category.tickBox));
    QVERIFY(box);
    QCOMPARE(box->isChecked(), category.tickedAtStart);
    QCOMPARE(box->accessibleName(), label.trimmed()); // what a screen reader says, without blanks
    // The label the learner reads is the nearest on the box's row, to its right.
    const QLabel* beside = nullptr;
    // Among the labels with the same y and a greater x, keeps the one with the smallest x. The
    // radio buttons' labels further right therefore cannot win by chance.
    for (const QLabel* candidate : form->findChildren<QLabel*>())
        if (candidate->y() == box->y() && candidate->x() > box->x() &&
            (!beside || candidate->x() < beside->x()))
            beside = candidate;
    QVERIFY(beside);
    // Compared with its blanks, unlike the accessible name above: "Konsonaten (Verschlusslaute) "
    // keeps its last blank here.
    QCOMPARE(beside->text(), label);

    // Only this box stays ticked, so every card drawn below must belong to its category.
    for (QCheckBox* other : form->findChildren<QCheckBox*>())
        other->setChecked(other == box);
    const auto view = control<widgets::TImage>("ImageA");
    // The check holds for any card of the category, so no seed is set; twenty prompts give a wrong
    // card several chances to turn up.
    for (int prompt = 0; prompt < 20; ++prompt) {
        form->Button1->click(); // a new prompt
        int shown = 0;
        // The view does not tell a card number. The card is recognised by the holder whose picture
        // data it shares, and shown stays 0 if no card holder matches.
        for (int n = deck::firstCard; n <= deck::lastCard; ++n)
            if (view->picture().sharesDataWith(
                    control<widgets::TImage>(qPrintable(holderName(n)))->picture()))
                shown = n;
        QVERIFY2(category.holds(shown), qPrintable(QStringLiteral("card %1 shown").arg(shown)));
        // Without this press the next pass would get the answer to the old prompt instead of a new
        // one.
        form->Button1->click(); // its answer
    }
}

void TestWindowLayout::labelFontsAndWidths_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("bold");
    // Takes the table's labels only and derives the bold column from the class, so a new label is
    // covered without a second entry.
    for (const Control& c : visibleControls)
        if (QLatin1String(c.name).startsWith(u"Label"))
            QTest::newRow(c.name) << c.geometry.width()
                                  << (QLatin1String(c.kind) == u"widgets::SyntheticBoldLabel");
}

void TestWindowLayout::labelFontsAndWidths() {
    QFETCH(int, width);
    QFETCH(bool, bold);
    const auto label = control<QLabel>(QTest::currentDataTag());
    // QFontInfo tells which font is really used, so a substitute for a missing font is noticed,
    // while font() would only repeat the request.
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label->font().bold(), bold);
    const QFontMetrics metrics(label->font());
    // The 8-point face at 96 dots per inch: 11 pixels above the baseline, 13 in all.
    QCOMPARE(metrics.ascent(), 11);
    QCOMPARE(metrics.height(), 13);
    // The bold labels widen their text themselves, so the plain font metrics do not give their
    // width. The cast relies on bold having been derived from the class in the table.
    if (bold)
        QCOMPARE(static_cast<widgets::SyntheticBoldLabel*>(label)->textWidth(), width);
    else
        QCOMPARE(metrics.horizontalAdvance(label->text()), width);
}

void TestWindowLayout::boldIsDrawnSynthetically() {
    const auto bold = control<widgets::SyntheticBoldLabel>("Label4");
    // A plain label with the same text, face and size, but without bold, serves as the measure for
    // the shift.
    QLabel regular(bold->text());
    QFont face = bold->font();
    face.setBold(false);
    regular.setFont(face);
    regular.resize(bold->size());
    const auto [boldFirst, boldLast] = inkColumns(rendered(bold), qRgb(255, 255, 255));
    const auto [regularFirst, regularLast] = inkColumns(rendered(&regular), qRgb(255, 255, 255));
    // Nothing stands before the first character, so it does not move.
    QCOMPARE(boldFirst, regularFirst);
    // The last of the 22 characters moves right by one pixel per character before it, and
    // the second impression adds one more.
    QCOMPARE(boldLast - regularLast, 22);
    // The widened text must still fit in the label, or its last columns would be cut off.
    QVERIFY(boldLast < bold->width());
    // The text width grows by 23 and the ink by 22: the width counts a pixel for each of the 22
    // characters and one for the second impression, while the last character is moved only by the
    // 21 before it.
    QCOMPARE(widgets::syntheticBoldWidth(QFontMetrics(regular.font()), regular.text()),
             QFontMetrics(regular.font()).horizontalAdvance(regular.text()) + 23);
}

void TestWindowLayout::labelColours_data() {
    QTest::addColumn<QRgb>("ink");
    QTest::newRow("Label1") << purple;
    QTest::newRow("Label13") << purple;
    QTest::newRow("Label14") << purple;
    QTest::newRow("Label4") << black;
    QTest::newRow("Label9") << black;
    QTest::newRow("Label12") << black;
}

void TestWindowLayout::labelColours() {
    QFETCH(QRgb, ink);
    const QImage image = rendered(control(QTest::currentDataTag()));
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // Every pixel of ink must have exactly this colour, so smoothed edges with colours
                // in between fail as well.
                QCOMPARE(image.pixel(x, y), ink);
                ++inked;
            }
    // Keeps a label that drew nothing, or almost nothing, from passing.
    QVERIFY(inked > 50);
}

void TestWindowLayout::buttonCaptionFont() {
    const auto button = control<QPushButton>("Button1");
    const QFontInfo face(button->font());
    QVERIFY(face.bold());
    QCOMPARE(face.pixelSize(), 24);
    // The caption has to fit into the button's 281 pixels with this font.
    QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width());
}

void TestWindowLayout::windowCaptionAndFrame() {
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), QSize(642, 360));
    // Equal minimum and maximum sizes are what fix the window's size.
    QCOMPARE(form->minimumSize(), QSize(642, 360));
    QCOMPARE(form->maximumSize(), QSize(642, 360));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // A request for 800 by 600 must be cut back to 642 by 360.
    form->resize(800, 600);
    QCOMPARE(form->size(), QSize(642, 360));
    QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
    QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
