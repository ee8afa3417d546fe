/*
 * Shows the game's input and message boxes as application-modal Qt dialogs over
 * modalOwner(parent). Both go through answered(), which opens the box and runs a local event loop
 * until the box finishes. When the loop ends without an answer, answered() sets the flag that
 * quitting() reports. InputBox returns the typed text only on OK. MsgBox turns the game's flag
 * word into an icon and a button set, and turns the clicked button back into the game's result
 * codes.
 */
#include "dialogs.h"

#include "modal_owner.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace platform {

bool QtDialogs::answered(QDialog &box)
{
    // A modal loop started while the application quits returns at once, and
    // one under way is ended by the quit: either way the box never finished.
    bool finished = false;
    // Connected before open(), so a box that finishes during open() is still counted as answered.
    QObject::connect(&box, &QDialog::finished, &box, [&finished] { finished = true; });
    box.setWindowModality(Qt::ApplicationModal);
    box.open();
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    // Skipped when the box has already finished, because the loop would then wait for a second
    // finished signal that never comes.
    if (!finished)
        loop.exec(QEventLoop::DialogExec);
    // The loop ended without the box finishing. The flag is never cleared, so every later box is
    // also treated as unanswered.
    if (!finished) {
        unanswered = true;
        box.hide();
    }
    return finished;
}

QString QtDialogs::InputBox(const QString &prompt, const QString &title)
{
    QDialog box(modalOwner(parent));
    box.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&box);
    auto *label = new QLabel(prompt, &box);
    label->setWordWrap(true);
    auto *edit = new QLineEdit(&box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    box.setMinimumWidth(360);
    // Cancel and an unanswered box both give an empty string.
    return answered(box) && box.result() == QDialog::Accepted ? edit->text() : QString();
}

int QtDialogs::MsgBox(const QString &prompt, int buttons, const QString &title)
{
    QMessageBox box(modalOwner(parent));
    box.setWindowTitle(title);
    box.setText(prompt);
    // The flag word holds an icon and a button set in separate bits. For example, Question|YesNo
    // is 36: 36 & 0x70 gives 32 (Question) and 36 & 0x0F gives 4 (YesNo).
    const int icon = buttons & 0x70;
    box.setIcon(icon == MsgBoxButtons::Question ? QMessageBox::Question
                : icon == MsgBoxButtons::Information ? QMessageBox::Information
                : icon == MsgBoxButtons::Exclamation ? QMessageBox::Warning
                : icon == 16 ? QMessageBox::Critical
                : QMessageBox::NoIcon);
    switch (buttons & 0x0F) {
    case MsgBoxButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgBoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    if (!answered(box))
        return MsgBoxResult::Cancel;
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return MsgBoxResult::Yes;
    case QMessageBox::No: return MsgBoxResult::No;
    case QMessageBox::Cancel: return MsgBoxResult::Cancel;
    // Any other button, including no standard button at all, reads as Ok.
    default: return MsgBoxResult::Ok;
    }
}

} // namespace platform
