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
    bool Checked() const { return action->isChecked(); }
    void setChecked(bool value) { action->setChecked(value); }
    bool Enabled() const { return action->isEnabled(); }
    void setEnabled(bool value) { action->setEnabled(value); }
    QAction &qAction() { return *action; }

    std::function<void()> onClick;
    void click();

private:
    QAction *action;
};

} // namespace platform
