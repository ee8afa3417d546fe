#include "menu_item.h"

namespace platform {

MenuItem::MenuItem(QMenu &menu, const QString &caption)
{
    if (caption == QLatin1String("-")) {
        action = menu.addSeparator();
        return;
    }
    action = menu.addAction(caption);
    QObject::connect(action, &QAction::triggered, action, [this] {
        // A checked item's action toggles itself when chosen; the game alone sets the mark.
        setChecked(checked);
        if (onClick && action->isEnabled())
            onClick();
    });
}

// Only a checked item is checkable: an unchecked checkable item would show an
// empty check box where an ordinary item shows nothing.
void MenuItem::setChecked(bool value)
{
    checked = value;
    action->setCheckable(value);
    action->setChecked(value);
}

void MenuItem::click()
{
    action->trigger();
}

} // namespace platform
