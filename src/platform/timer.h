// A timer with the semantics the game was written for: setting the interval
// restarts the countdown, Enabled switches it, and an interval of 0 stops it.
#pragma once

#include <QTimer>
#include <algorithm>
#include <functional>

namespace platform {

class Timer {
public:
    Timer(int interval, bool enabled);

    int Interval() const { return interval; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled; }
    void setEnabled(bool value);
    bool running() const { return timer.isActive(); }

    std::function<void()> onTimer;
    // One tick by hand, as if the countdown had run out.
    void fire();
    // For tests that let a whole game run on real ticks: every countdown lasts
    // a factor-th of its interval, while Interval still reads the game's value.
    void runFaster(int factor);

private:
    void sync(bool restart);
    QTimer timer;
    int countdown() const { return std::max(1, interval / speedUp); }
    int interval;
    bool enabled;
    int speedUp = 1;
};

} // namespace platform
