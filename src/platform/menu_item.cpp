#include "menu_item.h"

namespace platform {

MenuItem::MenuItem(QMenu &menu, const QString &caption)
{
    if (caption == QLatin1String("-")) {
        action = menu.addSeparator();
        return;
    }
    action = menu.addAction(caption);
    // Checkable so that a check mark can be shown, but the game alone sets it.
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, action, [this] {
        action->setChecked(!action->isChecked());
        click();
    });
}

void MenuItem::click()
{
    if (onClick && action->isEnabled())
        onClick();
}

} // namespace platform
