/*
 * Builds the window, fills the two bundles of controls that the practice and prompt code work on,
 * and connects the signals. The slots run inside runHandler and delegate: pen events go to the
 * practice surface, a button press to the prompt cycle. After a press the prompt view's
 * description is renewed and then announced. The first show, activation or paint event also
 * prepares the practice surface, once per window.
 */
#include "app/tform1.h"

#include "accessibility/accessibility.h"
#include "app/handler_boundary.h"
#include "deck/categories.h"
#include "deck/random_generator.h"
#include "desktop/desktop.h"
#include "prompt/prompt_view_text.h"
#include "widgets/window_face.h"
#include "widgets/window_face_text.h"

#include <algorithm>

// The resource initialiser must be declared outside any namespace.
static void loadBuiltInPictures() {
    Q_INIT_RESOURCE(assets);
}

namespace {

// The categories' tick boxes in draw order, found by the names the category table gives them.
std::array<QCheckBox*, deck::categoryCount> tickBoxesOf(const QWidget& form) {
    std::array<QCheckBox*, deck::categoryCount> boxes{};
    // The result keeps the category table's order, so a box's index is its category's index; a
    // name not found leaves null there.
    std::ranges::transform(
        deck::categories, boxes.begin(), [&form](const deck::Category& category) {
            return form.findChild<QCheckBox*>(QString::fromLatin1(category.tickBox));
        });
    return boxes;
}

} // namespace

// The order matters: pictures and font are loaded before setupUi builds the controls, and the
// label, card and signal steps need those controls to exist.
TForm1::TForm1(QWidget* parent) : QWidget(parent, desktop::fixedDialogFrame()) {
    loadBuiltInPictures();
    widgets::loadWindowFace();
    accessibility::installAccessibility(&staticMetaObject);
    setupUi(this);
    app::reportPictureErrors(this);
    auto* windowFaceStyle = new widgets::WindowFaceStyle(this);
    // setStyle does not take ownership; the style is a child of the window and is destroyed with
    // it.
    for (QLabel* label : findChildren<QLabel*>())
        label->setStyle(windowFaceStyle);

    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    Button1->setFocus();
    desktop::adoptMainWindow(this);

    // Cards are numbered from firstCard but stored from 0, so every access subtracts firstCard, as
    // the cardHolder callback below does.
    for (int card = deck::firstCard; card <= deck::lastCard; ++card)
        cardHolders_[card - deck::firstCard] = findChild<widgets::TImage*>(
            QString::fromStdString(deck::cardHolderName(card)), Qt::FindDirectChildrenOnly);
    practice_ = {ImageForm, Image0, {Label2, Label3, Label11, Label15}};
    prompt_ = {
        .button = Button1,
        .view = ImageA,
        .cover = ImageB,
        .instructionLabels = {Label2, Label3, Label11, Label15},
        .tickBoxes = tickBoxesOf(*this),
        .showCharacter = RadioButton1,
        .cardHolder = [this](int card) { return cardHolders_[card - deck::firstCard]; },
        .panel = Panel2,
        .resetPracticeSurface = [this] { practice::resetSurface(practice_); },
    };
    // Reads prompt_, so it must follow the assignment above; it gives the view a description
    // before the first press.
    describePromptView();
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ImageForm, &widgets::TImage::mouseDown, this, &TForm1::ImageFormMouseDown);
    connect(ImageForm, &widgets::TImage::mouseMove, this, &TForm1::ImageFormMouseMove);
    connect(ImageForm, &widgets::TImage::mouseUp, this, &TForm1::ImageFormMouseUp);
}

void TForm1::FormActivate() {
    app::runHandler([this] { practice::resetSurface(practice_); });
}

void TForm1::Button1Click() {
    app::runHandler([this] {
        // The three steps depend on their order: the press changes the prompt, the description is
        // derived from it, and the announcement reads the new caption and description. An
        // exception in one skips the rest.
        prompt::pressPromptButton(prompt_, deck::programGenerator());
        describePromptView();
        accessibility::announce(this, QString::fromStdString(prompt::pressAnnouncement(
                                          Button1->text().toStdString(),
                                          ImageA->accessibleDescription().toStdString())));
    });
}

void TForm1::ImageFormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    app::runHandler([&] { practice::penDown(practice_, x, y); });
}

void TForm1::ImageFormMouseMove(Qt::KeyboardModifiers, int x, int y) {
    app::runHandler([&] { practice::penMove(practice_, x, y); });
}

void TForm1::ImageFormMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    app::runHandler([] { practice::penUp(); });
}

void TForm1::describePromptView() {
    // The mode is read as the new prompt read it; a mode chosen while covered changes nothing.
    const prompt::VisiblePart part =
        prompt::visiblePart(!ImageB->isHidden(), prompt::chosenMode(prompt_));
    ImageA->setAccessibleDescription(
        QString::fromStdString(prompt::promptViewText(prompt::cardInView(prompt_), part)));
}

bool TForm1::event(QEvent* event) {
    // Some window managers show the window before they activate it, and a grab paints a window
    // never shown: the photo must be on the surface for the first paint all the same.
    const bool activates = event->type() == QEvent::WindowActivate ||
                           event->type() == QEvent::Show || event->type() == QEvent::Paint;
    if (activates && !activated_) {
        // Set before the call, so an event arriving while the surface is being reset does not
        // start a second reset.
        activated_ = true;
        FormActivate();
    }
    // Passed on after the reset, so a first paint event finds the surface ready.
    return QWidget::event(event);
}
