// A modal window of the game's own, without a control box: Escape does not
// close it (its own buttons are the way out), and its place is given in twips
// on the screen, not in the window that owns it.
#pragma once

#include <QDialog>

namespace platform {

class FixedDialog : public QDialog {
public:
    using QDialog::QDialog;

    // Shows the window modally, belonging while it is up to the modal window
    // it opens over, if any, and otherwise to its owner.
    int exec() override;

protected:
    // The top left corner of the owner's screen, which the window's place counts from.
    QPoint screenOrigin() const;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
