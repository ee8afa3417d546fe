// The game's own modal windows, reached through one small interface so that
// tests can put scripted windows in their place before the game starts.
#pragma once

#include "ui/guess_strip.h"

#include <QPointer>

class QWidget;

class ModalWindows {
public:
    virtual ~ModalWindows() = default;
    // The window the modal windows belong to; set once, before any is shown.
    virtual void setOwner(QWidget *) {}
    virtual GuessStrip &guessStrip() = 0;
};

// The real windows, each made the first time it is asked for and kept, as the
// game keeps its windows loaded once shown.
class QtModalWindows : public ModalWindows {
public:
    void setOwner(QWidget *window) override { owner = window; }
    GuessStrip &guessStrip() override { return frmGuessTheWord(); }

    FrmGuessTheWord &frmGuessTheWord();

private:
    QWidget *owner = nullptr;
    // The owner deletes the windows with itself.
    QPointer<FrmGuessTheWord> strip;
};
