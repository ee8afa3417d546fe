// Starts either the game or the smallest Qt Widgets window and prints how long
// it took from the moment the shell started it until the window was first
// painted; timing both compares the game's start-up with the floor that Qt
// itself sets. Under a display (e.g. Xvfb), from the run folder:
//   for i in $(seq 20); do ../bench/startup_probe game $(date +%s%N); done

#include "game/desktop_services.h"
#include "game/program.h"
#include "platform/platform_messages.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// Prints the time to the watched window's first paint, then quits.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long startedNs) : started(startedNs) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      std::chrono::system_clock::now().time_since_epoch()).count();
            std::printf("%.1f\n", double(now - started) / 1e6);
            QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long started;
    bool seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_probe minimal|game <start time in ns since the epoch>\n");
        return 2;
    }
    platform::quietPlatformMessages();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    platform::displayConnected();
    FirstPaint firstPaint(std::atoll(argv[2]));
    if (std::strcmp(argv[1], "game") != 0) {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
        window.centralWidget()->installEventFilter(&firstPaint);
        window.show();
        return app.exec();
    }
    // The tunes sit in the run folder, the current one, not beside this probe.
    DesktopServices desktop(QDir::currentPath());
    Program program(desktop.services);
    program.zuno.form->installEventFilter(&firstPaint);
    program.start();
    return app.exec();
}
