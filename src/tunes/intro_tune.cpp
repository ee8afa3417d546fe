#include "tunes/tune_names.h"
#include "ui/startup_window.h"

// The intro starts before the main window exists and sounds on into the first game.
void FrmOpen::Form_Load()
{
    MMControl1.setShareable(false);
    MMControl1.setVisible(false);
    MMControl1.setDeviceType(QStringLiteral("Sequencer"));
    MMControl1.setCommand(QStringLiteral("close"));
    MMControl1.setFileName(Tunes::IntroTune);
    MMControl1.setCommand(QStringLiteral("Open"));
    MMControl1.setCommand(QStringLiteral("play"));
}
