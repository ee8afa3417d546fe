// The guess strip: a borderless black strip under the board where the player
// types a guess at the hidden word. Enter is the only way out it offers.
#pragma once

#include "platform/fixed_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// What the game asks of the strip: show it modally and return once it has
// closed. Enter leaves what was typed in guessText; any other close leaves
// guessText alone.
class GuessStrip {
public:
    virtual ~GuessStrip() = default;
    virtual void showModal(QString &guessText) = 0;
};

class FrmGuessTheWord : public platform::FixedDialog, public GuessStrip {
    Q_OBJECT
public:
    explicit FrmGuessTheWord(QWidget *parent);

    // A nested event loop: the main window's timers go on ticking under the strip.
    void showModal(QString &guessText) override;
    void cmdOK_Click();
    // The window system may still close the strip: the next guess starts empty all the same.
    void reject() override;

    QLineEdit *TxtName;
    QLabel *lblGuess;
    QPushButton *cmdOK;

private:
    QString *guessText = nullptr;
};
