#include "fixed_dialog.h"

#include <QKeyEvent>
#include <QScreen>

namespace platform {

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
