// The outside services for a game that no player drives: scripted boxes and
// windows that never wait, the tunes of the current folder (the run folder,
// where tests and benchmarks run) and a data folder of its own.
#pragma once

#include "recording_help_viewer.h"
#include "scripted_dialogs.h"
#include "scripted_windows.h"

#include "game/services.h"

#include <QTemporaryDir>

struct ScriptedServices {
    explicit ScriptedServices(platform::SequencerDevice *sequencer = nullptr, platform::Random *generator = nullptr)
        : services{sequencer, dialogs, generator ? *generator : random, windows, QDir::current(), dataFolder.path(),
                   help, {}}
    {
    }

    ScriptedDialogs dialogs;
    platform::Random random;
    ScriptedWindows windows;
    RecordingHelpViewer help;
    QTemporaryDir dataFolder;
    Services services;
};
