#include "game/zuno.h"
#include "ui/startup_window.h"

// Every tune starts the same way: closing the device first cuts off whatever
// sounded, so at most one tune plays at a time.
void Zuno::startTune(const QString &fileName)
{
    platform::MMControl &mm = frmOpen.MMControl1;
    mm.setShareable(false);
    mm.setDeviceType(QStringLiteral("Sequencer"));
    mm.setCommand(QStringLiteral("close"));
    mm.setFileName(fileName);
    mm.setCommand(QStringLiteral("Open"));
    mm.setCommand(QStringLiteral("play"));
}

void Zuno::PlayCorrect()
{
    if (TunesOff == 1)
        return;
    startTune(QStringLiteral("74.MID"));
}

void Zuno::PlayWrong()
{
    if (TunesOff == 1 || TimedModeOn == 1)
        return;
    startTune(QStringLiteral("73.MID"));
}
