// What the game reaches outside itself, handed in when the program is built:
// the desktop game gets the real services, a test its scripted ones, in place
// before start-up runs.
#pragma once

#include "platform/dialogs.h"
#include "platform/help_viewer.h"
#include "platform/random.h"
#include "platform/sequencer_device.h"
#include "ui/modal_windows.h"

#include <QDir>
#include <functional>

struct Services {
    platform::SequencerDevice *sequencer;   // null: every tune is silent
    platform::Dialogs &dialogs;
    platform::Random &random;
    ModalWindows &windows;
    QDir runFolder;                          // the tune files and the help file
    QString dataFolder;                      // the per-user folder of the score file
    platform::HelpViewer &help;
    std::function<void()> endProgram;        // ends the run: Exit, or the main window closed
};
