#include "game/program.h"
#include "platform/fluid_synth_device.h"
#include "platform/help_viewer.h"
#include "platform/record_file.h"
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
    QApplication::setApplicationName(QStringLiteral("zuno"));

    platform::FluidSynthDevice sequencer;
    platform::QtDialogs dialogs;
    platform::Random random;
    QtModalWindows windows;
    platform::QtHelpViewer help;
    // The tunes and the help file sit beside the binary, wherever the game is started from.
    Services services{&sequencer, dialogs, random, windows, QDir(QCoreApplication::applicationDirPath()),
                      platform::perUserDataFolder(), help, [] { QCoreApplication::exit(0); }};
    Program program(services);
    // Destroyed from outside, the main window gets no close event: end as its close box would.
    platform::WindowWatch watch(program.zuno, [&program] { program.zuno.Form_Unload(); });
    program.start();
    return app.exec();
}
