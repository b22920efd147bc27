#pragma once

#include "deck/categories.h"
#include "practice/practice_surface.h"
#include "prompt/prompt_cycle.h"
#include "ui_tform1.h"

#include <QWidget>

#include <array>

// The trainer's one window, built from its layout; its handlers hand every event on to the
// prompt cycle and the practice surface.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void FormActivate();
    void Button1Click();
    void ImageFormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ImageFormMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ImageFormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    bool event(QEvent* event) override;

private:
    std::array<widgets::TImage*, deck::cardCount> cardHolders_{}; // Image1 ... Image86
    practice::PracticeSurface practice_;
    prompt::PromptControls prompt_;
    bool activated_ = false;

    // Tells assistive technology what the prompt view shows now, in words.
    void describePromptView();
};
