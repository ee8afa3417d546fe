// Whose a box or modal window is while it is up.
#pragma once

class QWidget;

namespace platform {

// The modal window on top when one is up, otherwise owner. A box opened over
// a modal window (a question over the score window) must belong to it: the
// window manager hands the keyboard to a new window's owner when it does not
// activate the window itself, and the window below a modal one takes no keys.
QWidget *modalOwner(QWidget *owner);

} // namespace platform
