// The real outside services, as the game on the desktop has them: the
// FluidSynth sequencer, the desktop's boxes, windows and help viewer, the
// clock-seeded random generator, the tunes beside the binary and the per-user
// data folder. Exit and the close box end the application's event loop.
#pragma once

#include "game/services.h"
#include "platform/fluid_synth_device.h"
#include "platform/help_viewer.h"
#include "platform/record_file.h"

#include <QCoreApplication>

struct DesktopServices {
    // The sequencer learns the tunes' instruments from the folder they are played from.
    explicit DesktopServices(platform::FluidSynthDevice::Output output = platform::FluidSynthDevice::Output::Speakers)
        : sequencer(output, {}, QCoreApplication::applicationDirPath())
    {
    }

    platform::FluidSynthDevice sequencer;
    platform::QtDialogs dialogs;
    platform::Random random;
    QtModalWindows windows;
    platform::QtHelpViewer help;
    // The tunes and the help file sit beside the binary, wherever the game is started from.
    Services services{&sequencer,
                      dialogs,
                      random,
                      windows,
                      QDir(QCoreApplication::applicationDirPath()),
                      platform::perUserDataFolder(),
                      help,
                      [] { QCoreApplication::exit(0); }};
};
