/*
 * Builds the start-up window and the main window over the shared state, and makes the main window
 * the owner of dialogs and modal windows.
 */
#include "game/program.h"

Program::Program(Services &services) : frmOpen(services.sequencer, services.runFolder), zuno(frmOpen, shared, services)
{
    services.dialogs.setOwner(&zuno);
    services.windows.setOwner(&zuno);
    frmOpen.showMainWindow = [this] { zuno.Show(); };
}

void Program::start()
{
    frmOpen.Form_Load();
    frmOpen.show();
    frmOpen.Form_Activate();
}
