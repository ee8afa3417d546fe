// The game's own modal windows, reached through one small interface so that
// tests can put scripted windows in their place before the game starts.
#pragma once

#include "ui/about_box.h"
#include "ui/guess_strip.h"
#include "ui/hi_score_window.h"

#include <QPointer>

class QWidget;

class ModalWindows {
public:
    virtual ~ModalWindows() = default;
    // The window the modal windows belong to; set once, before any is shown.
    virtual void setOwner(QWidget *) {}
    virtual GuessStrip &guessStrip() = 0;
    virtual ScoreWindow &scoreWindow() = 0;
    virtual AboutBox &aboutBox() = 0;
};

// Each showing of the score window loads a new one and unloads it once it is
// hidden: it opens with the title at its first frame and the boxes as the
// tables stand, whatever was typed into them the last time.
class QtScoreWindow : public ScoreWindow {
public:
    void showModal(ScoreTables &tables, platform::Dialogs &dialogs) override;
    QWidget *owner = nullptr;
};

// The real windows. The guess strip and the About box are made the first time
// they are asked for and kept, as the game keeps its windows loaded once shown.
class QtModalWindows : public ModalWindows {
public:
    void setOwner(QWidget *window) override;
    GuessStrip &guessStrip() override { return frmGuessTheWord(); }
    ScoreWindow &scoreWindow() override { return scores; }
    AboutBox &aboutBox() override { return frmAbout(); }

    FrmGuessTheWord &frmGuessTheWord();
    FrmAbout &frmAbout();

private:
    QWidget *owner = nullptr;
    // The owner deletes the windows with itself.
    QPointer<FrmGuessTheWord> strip;
    QPointer<FrmAbout> about;
    QtScoreWindow scores;
};
