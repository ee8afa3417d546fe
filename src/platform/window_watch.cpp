/*
 * Watches X11 events, for as long as the object lives, for the destruction of one widget's native
 * window, and then queues the callback once.
 */
#include "window_watch.h"

#include <QCoreApplication>
#include <QTimer>
#include <xcb/xcb.h>

namespace platform {

WindowWatch::WindowWatch(QWidget &watched, std::function<void()> whenGone) : window(watched), gone(std::move(whenGone))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowWatch::~WindowWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !gone)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit of response_type marks an event sent by another client; masking it off lets
    // sent destroy events count too.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    // A widget with no native window yet is skipped, since calling winId() on it would create one.
    if (!window.testAttribute(Qt::WA_WState_Created) || destroyed->window != xcb_window_t(window.winId()))
        return false;
    // Out of the event filter first: the handler may close windows and quit.
    QTimer::singleShot(0, QCoreApplication::instance(), std::exchange(gone, nullptr));
    return false;
}

} // namespace platform
