#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

namespace platform {

// One item of a window's menu. A caption of "-" makes a separator; "&" marks the
// access key, and no item has a shortcut key.
class MenuItem {
public:
    MenuItem(QMenu &menu, const QString &caption);

    QString Caption() const { return action->text(); }
    bool Checked() const { return checked; }
    void setChecked(bool value);
    bool Enabled() const { return action->isEnabled(); }
    void setEnabled(bool value) { action->setEnabled(value); }
    QAction &qAction() { return *action; }

    std::function<void()> onClick;
    // Chooses the item as a player does: through its menu action, and not at all while it is disabled.
    void click();

private:
    QAction *action;
    bool checked = false;
};

} // namespace platform
