#include "game/zuno.h"
#include "ui/startup_window.h"

// The caller names the pair by a request mark at its first tile.
void Zuno::PlayTuneB()
{
    if (TunesOff == 1 || TimedModeOn == 1)
        return;
    platform::MMControl &mm = frmOpen.MMControl1;
    mm.setShareable(false);
    mm.setDeviceType(QStringLiteral("Sequencer"));
    mm.setCommand(QStringLiteral("close"));
    for (int i = 1; i <= 71; i += 2) {
        if (MatchTuneRequests[i] == TuneRequested) {
            mm.setFileName(QString::number((i + 1) / 2) + QLatin1String(".MID"));
            break;
        }
    }
    mm.setCommand(QStringLiteral("Open"));
    mm.setCommand(QStringLiteral("play"));
}
