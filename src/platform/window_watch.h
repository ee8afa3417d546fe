// Notices when the window system destroys a window of ours without asking it
// to close first (another program can do so), so that the game can end
// instead of living on with no window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>

namespace platform {

class WindowWatch : public QAbstractNativeEventFilter {
public:
    // gone runs once, on the user-interface thread, when window's native window is destroyed.
    WindowWatch(QWidget &window, std::function<void()> gone);
    ~WindowWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &window;
    std::function<void()> gone;
};

} // namespace platform
