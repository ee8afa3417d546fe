// The input box and the message box that the game asks its questions with.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace platform {

// Message box button sets and answers, as the game passes and reads them.
namespace MsgBoxButtons {
constexpr int OkOnly = 0, OkCancel = 1, YesNo = 4;
constexpr int Question = 32, Exclamation = 48, Information = 64;
} // namespace MsgBoxButtons
namespace MsgBoxResult {
constexpr int Ok = 1, Cancel = 2, Yes = 6, No = 7;
}

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The window the boxes belong to, unless a modal window is up when they
    // open; set once, before any box is shown.
    virtual void setOwner(QWidget *) {}
    // The typed text; "" on Cancel.
    virtual QString InputBox(const QString &prompt, const QString &title) = 0;
    // The button pressed.
    virtual int MsgBox(const QString &prompt, int buttons, const QString &title) = 0;
    // True once the application is quitting: from then on every box returns
    // at once, unanswered, so a loop that asks until it gets an answer must stop.
    virtual bool quitting() const = 0;
};

// Modal boxes on the desktop; the game's timers go on ticking under them.
class QtDialogs : public Dialogs {
public:
    void setOwner(QWidget *owner) override { parent = owner; }
    QString InputBox(const QString &prompt, const QString &title) override;
    int MsgBox(const QString &prompt, int buttons, const QString &title) override;
    bool quitting() const override { return unanswered; }

private:
    // Runs the box modally; false when it closed because the application is quitting.
    bool answered(QDialog &box);

    QWidget *parent = nullptr;
    bool unanswered = false;
};

} // namespace platform
