/*
 * Drives the prompt button through its cycle of asking and answering on a hand-built window and
 * checks what each press leaves behind. PromptWindow holds the widgets and hands them to
 * pressPromptButton, while the tests read the result from the caption, the geometry, the hidden
 * states and the picture that the view shares with a holder. Draws are made predictable in two
 * ways: a second generator with the same seed is advanced in step, or seedGiving searches for a
 * seed that yields the wanted card. VARNOLIX_SOURCE_DIR must point at the source tree, as the
 * holders take their sizes from the committed cards.
 */
#include "prompt/prompt_cycle.h"

#include "deck/card_draw.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <vector>

using deck::TickStates;
using pictures::Picture;
using widgets::TImage;

// Lets TickStates serve as a column type, which coverGeometry_data and QFETCH need.
Q_DECLARE_METATYPE(TickStates)

namespace {

// A 24-bit bitmap of the given size and colour, read back as the program reads its pictures.
Picture bitmapPicture(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes and has to be open before the image is saved into it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return Picture::fromFileBytes(bytes);
}

// The size of the card's committed picture, read from its header as the program reads it.
QSize committedCardSize(int card) {
    // The number is padded to two digits, so card 7 is read from 07.jpg.
    QFile file(qEnvironmentVariable("VARNOLIX_SOURCE_DIR") +
               QStringLiteral("/assets/cards/%1.jpg").arg(card, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Picture picture = Picture::fromFileBytes(file.readAll());
    return {picture.width(), picture.height()};
}

// Has to agree with tickedAtStart in deck::categories: twoPressCycle and
// changesWhileAskingWaitForNextPrompt leave the boxes as the constructor set them, yet predict the
// draw with this constant.
constexpr TickStates startUpTicks{true, false, true, false, false, false};
constexpr TickStates allTicked{true, true, true, true, true, true};

// The controls a press of the prompt button touches, laid out as in the window, with one
// holder per card whose picture has that card's size and a colour of its own.
struct PromptWindow {
    // Declared first because the widgets below take it as parent while they are constructed. It is
    // also destroyed last and deletes its children, so the raw pointers here own nothing.
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Neue Vorgabe"), &window);
    QWidget* panel = new QWidget(&window);
    TImage* view = new TImage(panel);
    TImage* cover = new TImage(panel);
    std::array<QLabel*, 4> labels{};
    std::array<QCheckBox*, deck::categoryCount> tickBoxes{};
    QRadioButton* radio1 = new QRadioButton(&window);
    QRadioButton* radio2 = new QRadioButton(&window);
    std::vector<TImage*> holders; // index = card number - 1
    // Kept as a member so that tests can recognise the legend in the view by its shared data.
    Picture legend = bitmapPicture(150, 190, Qt::lightGray);
    // The reset callback fills these three. The caption and label state are snapshots from the
    // latest reset, which lets a test check the order of steps inside a single press.
    int resets = 0;
    QString captionAtReset;
    bool labelsShownAtReset = false;

    PromptWindow() {
        // The panel's width of 169 is the base of the expected left edges: a picture of width w is
        // centred at (169 - w) / 2, so 153 gives 8.
        panel->setGeometry(464, 8, 169, 233);
        view->setGeometry(8, 16, 153, 193);
        view->assignPicture(legend);
        cover->setGeometry(8, 8, 153, 100);
        cover->setStretch(true);
        cover->assignPicture(bitmapPicture(153, 190, Qt::white));
        cover->hide();
        for (QLabel*& label : labels) {
            label = new QLabel(QStringLiteral("hint"), &window);
            label->hide();
        }
        for (std::size_t i = 0; i < tickBoxes.size(); ++i) {
            tickBoxes[i] = new QCheckBox(&window);
            tickBoxes[i]->setChecked(deck::categories[i].tickedAtStart);
        }
        radio1->setChecked(true);
        // Holders are filled in card order, which the lookups by card - 1 in controls() and by
        // index in cardInView() rely on. The hue card * 4 stays within the 0 to 359 that fromHsv
        // accepts up to card 89.
        for (int card = deck::firstCard; card <= deck::lastCard; ++card) {
            auto* holder = new TImage(&window);
            holder->setGeometry(776, 0, 10, 10);
            const QSize size = committedCardSize(card);
            holder->assignPicture(
                bitmapPicture(size.width(), size.height(), QColor::fromHsv(card * 4, 200, 200)));
            holders.push_back(holder);
        }
    }

    // The lambdas capture this, so the returned controls must not outlive the window object, nor
    // may the object be moved while they are in use.
    prompt::PromptControls controls() {
        return {
            .button = button,
            .view = view,
            .cover = cover,
            .instructionLabels = labels,
            .tickBoxes = tickBoxes,
            .showCharacter = radio1,
            .cardHolder = [this](int card) { return holders.at(card - 1); },
            .panel = panel,
            .resetPracticeSurface =
                [this] {
                    ++resets;
                    captionAtReset = button->text();
                    labelsShownAtReset = labelsShown();
                },
        };
    }

    // Builds the controls afresh for each press, so nothing carries over from one press to the
    // next except what the widgets and the generator hold.
    void press(deck::RandomGenerator& random) { prompt::pressPromptButton(controls(), random); }

    void setTicks(const TickStates& ticked) {
        for (std::size_t i = 0; i < ticked.size(); ++i)
            tickBoxes[i]->setChecked(ticked[i]);
    }

    // The window itself is never shown, so isVisible() would be false for every child. isHidden()
    // reports the widget's own state and works here. With some labels shown and some hidden, both
    // this and labelsHidden() are false.
    bool labelsShown() const {
        return std::ranges::all_of(labels, [](QLabel* label) { return !label->isHidden(); });
    }
    bool labelsHidden() const {
        return std::ranges::all_of(labels, [](QLabel* label) { return label->isHidden(); });
    }

    // The card whose holder shares its picture with the prompt view, 0 if none does.
    int cardInView() const {
        // Compares shared data, not pixels: a view holding an equal but separate copy counts as no
        // card. With the legend in view the loop finds no match and the result is 0.
        for (std::size_t i = 0; i < holders.size(); ++i)
            if (view->picture().sharesDataWith(holders[i]->picture()))
                return static_cast<int>(i) + deck::firstCard;
        return 0;
    }
};

// The first seed from which a draw with these ticks gives this card.
quint32 seedGiving(const TickStates& ticked, int card) {
    // The loop has no upper bound, so the card must be one that these ticks can draw; with nothing
    // ticked it would never end. An empty draw compares unequal to any card number.
    for (quint32 seed = 0;; ++seed) {
        deck::RandomGenerator random(seed);
        if (deck::drawCard(ticked, random) == card)
            return seed;
    }
}

} // namespace

class TestPromptCycle : public QObject {
    Q_OBJECT
private slots:
    void twoPressCycle();
    void coverGeometry_data();
    void coverGeometry();
    void changesWhileAskingWaitForNextPrompt();
    void newPromptResetsAndShowsLabelsAnswerKeepsThem();
    void holdersKeepTheirPictures();
    void nothingTicked();
    void sequenceFollowsGenerator();
    void onlyTheExactCaptionMakesANewPrompt();
    void theRadioButtonsChooseTheMode();
};

void TestPromptCycle::twoPressCycle() {
    PromptWindow w;
    deck::RandomGenerator random(7);
    // Starts from the same seed as random but is advanced only by the test's own draws, so it
    // foretells each card the presses should show.
    deck::RandomGenerator expected(7);

    QVERIFY(w.cover->isHidden());
    const int first = *deck::drawCard(startUpTicks, expected);

    w.press(random);
    QCOMPARE(w.button->text(), QStringLiteral("Vorgabe erläutern"));
    QVERIFY(!w.cover->isHidden());
    QCOMPARE(w.cardInView(), first);

    w.press(random);
    QCOMPARE(w.button->text(), QStringLiteral("Neue Vorgabe"));
    QVERIFY(w.cover->isHidden());
    QCOMPARE(w.cardInView(), first); // the answer shows the same card, whole
    // Equal seeds after two presses mean that the prompt took the same steps as one drawCard call
    // and the answer took none.
    QCOMPARE(random.seed(), expected.seed());

    w.press(random);
    QCOMPARE(w.button->text(), QStringLiteral("Vorgabe erläutern"));
    QVERIFY(!w.cover->isHidden());
    QCOMPARE(w.cardInView(), *deck::drawCard(startUpTicks, expected));
}

void TestPromptCycle::coverGeometry_data() {
    // Ticks vary by row because seedGiving must be able to reach the row's card with them.
    QTest::addColumn<TickStates>("ticked");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("showCharacter");
    QTest::addColumn<int>("viewLeft");
    QTest::addColumn<QRect>("cover");

    // With the character shown, the cover starts 95 rows below the view's top, 16 + 95 = 111, and
    // is 116 high whatever the picture's height.
    QTest::newRow("card 1, 153x190, character")
        << allTicked << 1 << true << 8 << QRect(8, 111, 153, 116);
    QTest::newRow("card 1, 153x190, explanation")
        << allTicked << 1 << false << 8 << QRect(8, 16, 153, 95);
    QTest::newRow("card 2, 103x191, character")
        << startUpTicks << 2 << true << 33 << QRect(33, 111, 103, 116);
    // With the explanation shown, the cover starts at the view's top and takes half the picture's
    // height, halves to even: 191 / 2 = 95.5 gives 96, while 177 / 2 = 88.5 for card 23 gives 88.
    QTest::newRow("card 2, 103x191, explanation")
        << startUpTicks << 2 << false << 33 << QRect(33, 16, 103, 96);
    // The left edge rounds the same way: (169 - 60) / 2 = 54.5 gives 54, and for card 72 (169 -
    // 150) / 2 = 9.5 gives 10.
    QTest::newRow("card 3, 60x188, explanation")
        << allTicked << 3 << false << 54 << QRect(54, 16, 60, 94);
    QTest::newRow("card 23, 100x177, character")
        << startUpTicks << 23 << true << 34 << QRect(34, 111, 100, 116);
    QTest::newRow("card 23, 100x177, explanation")
        << startUpTicks << 23 << false << 34 << QRect(34, 16, 100, 88);
    QTest::newRow("card 72, 150x190, explanation")
        << TickStates{false, false, false, false, false, true} << 72 << false << 10
        << QRect(10, 16, 150, 95);
}

void TestPromptCycle::coverGeometry() {
    QFETCH(TickStates, ticked);
    QFETCH(int, card);
    QFETCH(bool, showCharacter);
    QFETCH(int, viewLeft);
    QFETCH(QRect, cover);

    PromptWindow w;
    // Ticks and mode have to be in place before the first press, and the seed is only good for the
    // ticks it was searched with.
    w.setTicks(ticked);
    (showCharacter ? w.radio1 : w.radio2)->setChecked(true);
    deck::RandomGenerator random(seedGiving(ticked, card));

    w.press(random);
    QCOMPARE(w.cardInView(), card);
    QCOMPARE(w.view->geometry(), QRect(viewLeft, 16, 153, 193)); // only the left moves
    QCOMPARE(w.cover->geometry(), cover);
    QVERIFY(!w.cover->isHidden());

    w.press(random);
    QVERIFY(w.cover->isHidden());
    QCOMPARE(w.cover->geometry(), cover); // lifting the cover leaves it where it was
    QCOMPARE(w.view->geometry(), QRect(viewLeft, 16, 153, 193));
}

void TestPromptCycle::changesWhileAskingWaitForNextPrompt() {
    PromptWindow w;
    const TickStates numerals{false, false, false, false, true, false};
    deck::RandomGenerator random(seedGiving(startUpTicks, 2));

    w.press(random);
    QCOMPARE(w.cardInView(), 2);
    // Taken while the prompt is open, as the reference for both the changes below and the answer
    // press.
    const QRect viewBefore = w.view->geometry();
    const QRect coverBefore = w.cover->geometry();
    QCOMPARE(coverBefore, QRect(33, 111, 103, 116));

    // Each of these changes would alter a fresh prompt: the other mode moves the cover to the top,
    // and the numerals exclude card 2.
    w.radio2->setChecked(true);
    w.setTicks(numerals);
    QCOMPARE(w.view->geometry(), viewBefore);
    QCOMPARE(w.cover->geometry(), coverBefore);
    QVERIFY(!w.cover->isHidden());

    w.press(random); // answer
    QCOMPARE(w.cardInView(), 2);
    QCOMPARE(w.view->geometry(), viewBefore);
    QCOMPARE(w.cover->geometry(), coverBefore);

    w.press(random); // the next prompt takes the new mode and ticks
    // Which numeral comes up is left open, so the geometry below holds only while all ten numeral
    // cards are 153 wide and 190 high.
    const int card = w.cardInView();
    QVERIFY2(card >= 62 && card <= 71, qPrintable(QString::number(card)));
    QCOMPARE(w.view->geometry(), QRect(8, 16, 153, 193));
    QCOMPARE(w.cover->geometry(), QRect(8, 16, 153, 95));
}

void TestPromptCycle::newPromptResetsAndShowsLabelsAnswerKeepsThem() {
    PromptWindow w;
    deck::RandomGenerator random(1);

    w.press(random);
    QCOMPARE(w.resets, 1);
    // The surface is reset first, before the labels and the caption change.
    QCOMPARE(w.captionAtReset, QStringLiteral("Neue Vorgabe"));
    // Hidden at the reset and shown after the press: the labels were therefore shown later than
    // the reset.
    QVERIFY(!w.labelsShownAtReset);
    QVERIFY(w.labelsShown());

    w.press(random); // answer with the labels shown
    QCOMPARE(w.resets, 1);
    QVERIFY(w.labelsShown());

    // A third press opens a new prompt, which raises the count to 2 and shows the labels again
    // before they are hidden by hand.
    w.press(random);
    for (QLabel* label : w.labels) // the learner draws, which hides the hint
        label->hide();
    w.press(random); // answer with the labels hidden
    QCOMPARE(w.resets, 2);
    QVERIFY(w.labelsHidden());

    w.press(random);
    QCOMPARE(w.resets, 3);
    QVERIFY(w.labelsShown());
}

void TestPromptCycle::holdersKeepTheirPictures() {
    PromptWindow w;
    w.setTicks(allTicked);
    std::vector<Picture> originals;
    std::vector<QImage> originalPixels;
    for (TImage* holder : w.holders) {
        originals.push_back(holder->picture());
        // copy() detaches the pixels. Without it, a change written into the shared data would
        // alter the reference too and go unnoticed.
        originalPixels.push_back(holder->picture().pixels().copy());
    }

    deck::RandomGenerator random(99);
    // 200 presses make 100 prompts, each followed by its answer.
    for (int i = 0; i < 200; ++i) {
        w.press(random);
        if (i % 2 == 0) // while asking, the view shares the drawn holder's picture
            QVERIFY(w.cardInView() != 0);
    }

    for (std::size_t i = 0; i < w.holders.size(); ++i) {
        const Picture& picture = w.holders[i]->picture();
        // Shared data shows that the holder was not given another picture; the pixel comparison
        // below shows that the picture was not altered in place.
        QVERIFY(picture.sharesDataWith(originals[i]));
        QCOMPARE(QSize(picture.width(), picture.height()), committedCardSize(int(i) + 1));
        QCOMPARE(picture.pixels(), originalPixels[i]);
    }
}

void TestPromptCycle::nothingTicked() {
    PromptWindow w;
    w.setTicks(TickStates{});
    deck::RandomGenerator random(5);

    w.press(random);
    QCOMPARE(random.seed(), 673879066u); // the draw still took its step
    QCOMPARE(w.resets, 1);
    QVERIFY(w.labelsShown());
    QCOMPARE(w.button->text(), QStringLiteral("Vorgabe erläutern"));
    // The view keeps the legend card, and the cover is laid over it (150 x 190).
    QVERIFY(w.view->picture().sharesDataWith(w.legend));
    QCOMPARE(w.view->geometry(), QRect(10, 16, 153, 193));
    QCOMPARE(w.cover->geometry(), QRect(10, 111, 150, 116));
    QVERIFY(!w.cover->isHidden());

    w.press(random);
    QVERIFY(w.cover->isHidden());

    // After a card was shown, an empty draw keeps that card and covers it again.
    const TickStates sibilants{false, false, false, true, false, false};
    w.setTicks(sibilants);
    // A separate generator brings up card 45, leaving random where the earlier empty draw put it.
    deck::RandomGenerator givesCard45(seedGiving(sibilants, 45));
    w.press(givesCard45);
    // The answer press brings the caption back to "Neue Vorgabe", so that the press after the
    // ticks are cleared counts as a new prompt.
    w.press(givesCard45);
    QCOMPARE(w.cardInView(), 45);
    w.setTicks(TickStates{});
    w.radio2->setChecked(true);
    w.press(random);
    QCOMPARE(w.cardInView(), 45);
    QCOMPARE(w.view->geometry(), QRect(18, 16, 153, 193));
    QCOMPARE(w.cover->geometry(), QRect(18, 16, 134, 90)); // 134 x 181: 17.5 -> 18, 90.5 -> 90
    QVERIFY(!w.cover->isHidden());
}

void TestPromptCycle::sequenceFollowsGenerator() {
    PromptWindow w;
    w.setTicks(allTicked);
    deck::RandomGenerator random(86399999);
    deck::RandomGenerator expected(86399999);

    for (int prompt = 0; prompt < 30; ++prompt) {
        w.press(random);
        const int card = *deck::drawCard(allTicked, expected);
        QCOMPARE(w.cardInView(), card);
        // The view is centred on the card and the cover laid for the picture it now holds.
        const int width = w.view->picture().width();
        QCOMPARE(width, committedCardSize(card).width());
        // Compares the left and right margins. An odd remainder cannot be split evenly, so 1 is
        // allowed: width 134 at left 18 gives 169 - (36 + 134) = -1.
        QVERIFY(qAbs(169 - (2 * w.view->x() + width)) <= 1);
        QCOMPARE(w.cover->x(), w.view->x());
        QCOMPARE(w.cover->width(), width);
        // Answers the prompt so that the next round draws again; the expected generator rightly
        // stays where it is.
        w.press(random);
    }
}

void TestPromptCycle::theRadioButtonsChooseTheMode() {
    PromptWindow w;
    QCOMPARE(prompt::chosenMode(w.controls()), prompt::PromptMode::ShowCharacter);
    // Radio buttons with the same parent exclude each other, so checking radio2 unchecks radio1,
    // the only one of the two that the controls carry.
    w.radio2->setChecked(true);
    QCOMPARE(prompt::chosenMode(w.controls()), prompt::PromptMode::ShowExplanation);
    w.radio1->setChecked(true);
    QCOMPARE(prompt::chosenMode(w.controls()), prompt::PromptMode::ShowCharacter);
}

void TestPromptCycle::onlyTheExactCaptionMakesANewPrompt() {
    PromptWindow w;
    deck::RandomGenerator random(3);

    // Any other caption counts as asking: the press lifts the cover and draws nothing.
    w.button->setText(QStringLiteral("neue Vorgabe"));
    // The constructor hides the cover, so it is shown by hand; otherwise the check that the press
    // lifts it would pass without the press doing anything.
    w.cover->show();
    w.press(random);
    QCOMPARE(w.button->text(), QStringLiteral("Neue Vorgabe"));
    QVERIFY(w.cover->isHidden());
    QCOMPARE(w.resets, 0);
    QCOMPARE(random.seed(), 3u);
    QVERIFY(w.view->picture().sharesDataWith(w.legend));
}

// Widgets need a full application object, which this macro creates.
QTEST_MAIN(TestPromptCycle)
#include "tst_prompt_cycle.moc"
