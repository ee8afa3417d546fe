// CPU use of the whole game while the animation runs at its fastest interval
// on a full Expert board. Run under a real display (e.g. Xvfb):
//   cd build/game && xvfb-run -a ../bench/animation_load [seconds]
#include "full_board.h"
#include "scripted_services.h"

#include "game/program.h"
#include "platform/platform_messages.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// Sums user and system CPU time of the whole process so far; the microsecond parts are added
// before dividing, so 1 s + 700000 µs user and 0 s + 800000 µs system gives 2.5 s.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    platform::quietPlatformMessages();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    platform::displayConnected();
    // A non-numeric argument reads as 0, which makes the run end at once.
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    ScriptedServices outside;
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    revealFullExpertBoard(z);
    z.AnimationInterval = 2;
    z.Timer2.setInterval(2);

    int ticks = 0;
    // Wraps the game's own face-tick handler so every tick is counted and still does its work.
    auto previous = z.Timer2.onTimer;
    z.Timer2.onTimer = [&] { ++ticks; previous(); };
    // Lets start-up events settle before the CPU and wall clocks start, so start-up work is not
    // measured.
    QApplication::processEvents();
    const double cpuStart = cpuSeconds();
    timespec wallStart{};
    clock_gettime(CLOCK_MONOTONIC, &wallStart);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    timespec wallEnd{};
    clock_gettime(CLOCK_MONOTONIC, &wallEnd);
    const double wall = double(wallEnd.tv_sec - wallStart.tv_sec) + double(wallEnd.tv_nsec - wallStart.tv_nsec) / 1e9;
    const double cpu = cpuSeconds() - cpuStart;
    // Percent of one core: 0.5 s CPU over 5 s wall prints 10%; threads together can exceed 100%.
    std::printf("face ticks: %d in %.2f s (%.0f a second)\nCPU: %.2f s, %.1f%% of one core\n", ticks, wall,
                ticks / wall, cpu, 100.0 * cpu / wall);
    return 0;
}
