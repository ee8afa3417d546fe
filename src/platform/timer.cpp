#include "timer.h"

namespace platform {

Timer::Timer(int milliseconds, bool on) : interval(milliseconds), enabled(on)
{
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { fire(); });
    sync(true);
}

void Timer::setInterval(int milliseconds)
{
    interval = milliseconds;
    sync(true);
}

void Timer::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    sync(true);
}

void Timer::fire()
{
    if (onTimer)
        onTimer();
}

void Timer::sync(bool restart)
{
    if (!enabled || interval <= 0) {
        timer.stop();
        return;
    }
    if (restart || !timer.isActive())
        timer.start(interval);
}

} // namespace platform
