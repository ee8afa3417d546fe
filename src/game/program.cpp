#include "game/program.h"

Program::Program(platform::SequencerDevice *device, platform::Dialogs &dialogs, platform::Random &random)
    : frmOpen(device), zuno(frmOpen, shared, dialogs, random)
{
    frmOpen.showMainWindow = [this] { zuno.Show(); };
}

void Program::start()
{
    frmOpen.Form_Load();
    frmOpen.show();
    frmOpen.Form_Activate();
}
