#include "game/zuno.h"
#include "tunes/tune_names.h"
#include "ui/startup_window.h"

// Every tune starts the same way: closing the device first cuts off whatever
// sounded, so at most one tune plays at a time.
void Zuno::closeTuneDevice()
{
    platform::MMControl &mm = frmOpen.MMControl1;
    mm.setShareable(false);
    mm.setDeviceType(QStringLiteral("Sequencer"));
    mm.setCommand(QStringLiteral("close"));
}

void Zuno::openAndPlayTune()
{
    frmOpen.MMControl1.setCommand(QStringLiteral("Open"));
    frmOpen.MMControl1.setCommand(QStringLiteral("play"));
}

void Zuno::startTune(const QString &fileName)
{
    closeTuneDevice();
    frmOpen.MMControl1.setFileName(fileName);
    openAndPlayTune();
}

void Zuno::PlayCorrect()
{
    if (TunesOff())
        return;
    startTune(Tunes::CorrectTune);
}

void Zuno::PlayWrong()
{
    if (TunesOff() || TimedModeOn())
        return;
    startTune(Tunes::WrongTune);
}
