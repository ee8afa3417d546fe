#include "timer.h"

namespace platform {

Timer::Timer(int milliseconds, bool on) : interval(milliseconds), enabled(on)
{
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
        // Qt holds back a timer while its own handler runs; the game's timers tick
        // on under the modal windows their handlers open. Starting the countdown
        // anew makes a fresh timer that Qt lets through.
        timer.start(countdown());
        fire();
    });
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

void Timer::runFaster(int factor)
{
    speedUp = std::max(1, factor);
    sync(true);
}

void Timer::sync(bool restart)
{
    if (!enabled || interval <= 0) {
        timer.stop();
        return;
    }
    if (restart || !timer.isActive())
        timer.start(countdown());
}

} // namespace platform
