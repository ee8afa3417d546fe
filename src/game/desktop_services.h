// The real outside services, as the game on the desktop has them: the
// FluidSynth sequencer, the desktop's boxes, windows and help viewer, the
// clock-seeded random generator, the run folder and the per-user data folder.
// Exit and the close box end the application's event loop.
#pragma once

#include "game/services.h"
#include "platform/fluid_synth_device.h"
#include "platform/help_viewer.h"
#include "platform/record_file.h"

#include <QCoreApplication>

struct DesktopServices {
    // The run folder holds the tunes and the help file: beside the binary,
    // wherever the game is started from. The tunes are played from it, and the
    // sequencer learns their instruments from it.
    explicit DesktopServices(const QString &runFolder = QCoreApplication::applicationDirPath(),
                             platform::FluidSynthDevice::Output output = platform::FluidSynthDevice::Output::Speakers)
        : sequencer(output, runFolder),
          services{&sequencer,
                   dialogs,
                   random,
                   windows,
                   QDir(runFolder),
                   platform::perUserDataFolder(),
                   help,
                   [] { QCoreApplication::exit(0); }}
    {
    }

    platform::FluidSynthDevice sequencer;
    platform::QtDialogs dialogs;
    platform::Random random;
    QtModalWindows windows;
    platform::QtHelpViewer help;
    Services services;
};
