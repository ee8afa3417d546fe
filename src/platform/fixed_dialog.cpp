#include "fixed_dialog.h"

#include "modal_owner.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace platform {

// The window keeps its owner, whose screen it is placed on and which deletes
// it; only the window system is told whose it is for this showing. A kept
// window (the guess strip, the About box) may open over the score window once
// and over nothing the next time. Its window is made by create(), as showing
// it would: winId() would mark it native, and Qt then gives every control of
// its owner a window of its own too.
int FixedDialog::exec()
{
    QWidget *owner = modalOwner(parentWidget());
    if (owner && owner != this) {
        create();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    return QDialog::exec();
}

QPoint FixedDialog::screenOrigin() const
{
    const QScreen *where = parentWidget() ? parentWidget()->screen() : screen();
    return where->geometry().topLeft();
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace platform
