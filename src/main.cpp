#include "game/program.h"
#include "platform/fluid_synth_device.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Fractional ratios would blur the 49-pixel art; whole ratios keep it crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuno"));

    platform::FluidSynthDevice sequencer;
    platform::QtDialogs dialogs;
    platform::Random random;
    Program program(&sequencer, dialogs, random);
    dialogs.setParent(&program.zuno);
    program.start();
    return app.exec();
}
