#include "game/desktop_services.h"
#include "game/program.h"
#include "platform/fonts.h"
#include "platform/platform_messages.h"
#include "platform/window_watch.h"

#include <QApplication>

int main(int argc, char **argv)
{
    platform::quietPlatformMessages();
    // Fractional ratios would blur the 49-pixel art; whole ratios keep it crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    platform::displayConnected();
    QApplication::setFont(platform::proportionalFace(QApplication::font()));
    QApplication::setApplicationName(QStringLiteral("zuno"));

    DesktopServices desktop;
    Program program(desktop.services);
    // Destroyed from outside, the main window gets no close event: end as its close box would.
    platform::WindowWatch watch(program.zuno, [&program] { program.zuno.Form_Unload(); });
    program.start();
    return app.exec();
}
