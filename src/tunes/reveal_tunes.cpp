#include "game/zuno.h"
#include "ui/startup_window.h"

namespace {

// The long phrases' letters stand in the case the game has always written them;
// files are found without regard to case.
QString longOpening(int pair, bool wildOpening)
{
    if (pair == WildPair)
        return wildOpening ? QStringLiteral("12A.MID") : QStringLiteral("12a.MID");
    const bool upper = pair <= 11 || pair == 16;
    return QString::number(pair) + (upper ? QLatin1String("A.MID") : QLatin1String("a.MID"));
}

QString longAnswer(int pair)
{
    return QString::number(pair) + (pair == 16 ? QLatin1String("b.MID") : QLatin1String("B.MID"));
}

QString opening(int pair, bool shortTunes, bool wildOpening = false)
{
    return shortTunes ? QString::number(pair) + QLatin1String("C.MID") : longOpening(pair, wildOpening);
}

QString answer(int pair, bool shortTunes)
{
    return shortTunes ? QString::number(pair) + QLatin1String("D.MID") : longAnswer(pair);
}

} // namespace

// The first tile of a pair plays its opening phrase, its partner the answer. A
// wild card plays pair 12's phrases, whatever tile goes with it.
void Zuno::PlayTune()
{
    if (TunesOff() || TimedModeOn())
        return;
    platform::MMControl &mm = frmOpen.MMControl1;
    mm.setWait(false);
    closeTuneDevice();

    const bool shortTunes = ShortTunesOn();
    const int t = TurnedTile;
    const int pair = (t + 1) / 2;
    if (WildAnswerPending == 1 && TilesInTry == 2) {
        mm.setFileName(answer(WildPair, shortTunes));
        WildAnswerPending = 0;
    } else if (WildsDisabled == 0 && (t == WildTileA || t == WildTileB)) {
        for (int wild : {WildTileA, WildTileB})
            if (TileStates[wild] == FaceUp)
                TileStates[wild] = Cleared;
        PhrasesPlayed[WildTileA] = 1;
        if (TilesInTry == 1) {
            mm.setFileName(opening(WildPair, shortTunes, true));
            WildAnswerPending = 1;
        } else {
            mm.setFileName(answer(WildPair, shortTunes));
        }
    } else if (PhrasesPlayed[2 * pair - 1] == 1) {
        mm.setFileName(answer(pair, shortTunes));
    } else {
        mm.setFileName(opening(pair, shortTunes));
        PhrasesPlayed[2 * pair - 1] = 1;
    }

    openAndPlayTune();
}
