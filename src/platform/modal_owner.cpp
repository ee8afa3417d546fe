#include "modal_owner.h"

#include <QApplication>

namespace platform {

// Picks the active modal widget, if any, over the given owner.
QWidget *modalOwner(QWidget *owner)
{
    QWidget *top = QApplication::activeModalWidget();
    return top ? top : owner;
}

} // namespace platform
