#include "game/zuno.h"
#include "ui/startup_window.h"

// The caller names the pair by a request mark at its first tile.
void Zuno::PlayTuneB()
{
    if (TunesOff() || TimedModeOn())
        return;
    closeTuneDevice();
    // The first tile of every pair, on the largest board.
    for (int i = 1; i < AllTiles; i += 2) {
        if (MatchTuneRequests[i] == TuneRequested) {
            frmOpen.MMControl1.setFileName(QString::number((i + 1) / 2) + QLatin1String(".MID"));
            break;
        }
    }
    openAndPlayTune();
}
