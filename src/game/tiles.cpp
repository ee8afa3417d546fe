/*
 * Plays a try of two tiles. G_Click turns a tile face up, counts the try, updates the tries
 * display, plays the tile's tune and locks the board through MouseDisable, which arms Timer3 with
 * DisplayPause. When Timer3 fires, MouseEnable runs Match on the second tile of a try and then
 * reopens the tiles still face down. Match clears two face-up tiles in adjacent slots, sends a try
 * with a wild tile to WProc, or turns the tiles back. G_MouseMove lights the face-down tile under
 * the pointer. The loop counters are shared members of the register.
 */
#include "game/zuno.h"

#include "platform/text.h"

using platform::numberText;

// AnimationInterval drops by 2 on each click with a floor of 2, so from 10 it reaches 2 after four
// clicks; Match gives back 2 for each tile it turns back.
void Zuno::G_Click(int index)
{
    ClickedTile = int16(index);
    if (!TimedModeOn()) {
        lblNana->setVisible(false);
        if (IsTwoPlayer == 0)
            lblTries->setVisible(true);
    }
    // Timer3 is started here, and MouseDisable sets its interval a few lines later.
    Timer3.setEnabled(true);
    // The wild pair is pair 12, so tiles 23 and 24. WildTurned stays set until WProc or the
    // wild-card menu clears it, while Match clears WildInTry after every try.
    if (ClickedTile == WildTileA || ClickedTile == WildTileB) {
        WildTurned = 1;
        WildInTry = 1;
    }
    // On a try's second tile TilesInTry reaches 2, and MouseEnable then runs Match.
    TilesInTry = saturatingAdd(TilesInTry, 1);
    TryCount = saturatingAdd(TryCount, 1);
    if (ObjectSet == Objects::AnythingThatMoves) {
        AnimationInterval = saturatingAdd(AnimationInterval, -2);
        if (AnimationInterval <= 2)
            AnimationInterval = 2;
        Timer2.setInterval(AnimationInterval);
    }
    if (IsTwoPlayer == 0) {
        lblTries->setCaption(QStringLiteral("Number of tries: ") + numberText(TryCount));
    } else {
        if (CurrentPlayer == Players::SecondPlayer) {
            Player2Tries = saturatingAdd(Player2Tries, 1);
            shpplay2->setVisible(true);
        } else {
            Player1Tries = saturatingAdd(Player1Tries, 1);
            Shpplay1->setVisible(true);
        }
        lblplayer1->setVisible(true);
        lblplayer2->setVisible(true);
        // Six blanks before the wins during play, one more than a new game writes.
        lblplayer1->setCaption(playerLine(Player1Name, Player1Tries, Player1Wins, 6));
        lblplayer2->setCaption(playerLine(Player2Name, Player2Tries, Player2Wins, 6));
    }
    // Once face up, the tile is skipped by enableFaceDownTiles and counted by Match.
    TileStates[ClickedTile] = FaceUp;
    G[ClickedTile]->setEnabled(false);
    TurnedTile = ClickedTile;
    PlayTune();
    if (ObjectSet > Objects::AnythingThatMoves)
        Timer2.setInterval(Intervals::StillFaces);
    // Every tile, face-down ones included, stays locked until Timer3 fires.
    MouseDisable();
}

// Every tile is held for DisplayPause, the first of a try as the second.
void Zuno::MouseDisable()
{
    for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
        G[TileLoopIndex]->setEnabled(false);
    form->setMousePointer(platform::Pointer::Arrow);
    Timer3.setInterval(DisplayPause);
}

// An early return leaves Timer3 running, so it fires again every DisplayPause, and the board opens
// at the first tick after Timer1 stops, unless the word was guessed.
void Zuno::Timer3_Timer()
{
    // A won game or a running end display keeps the board locked.
    if (GuessVerdict == Verdict::WordGuessed || Timer1.Enabled())
        return;
    MouseEnable();
}

void Zuno::enableFaceDownTiles(bool enabled)
{
    for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
        if (TileStates[TileLoopIndex] == FaceDown)
            G[TileLoopIndex]->setEnabled(enabled);
}

void Zuno::MouseEnable()
{
    // After a try's first tile TilesInTry is 1, so Match is skipped and only the face-down tiles
    // reopen.
    if (TilesInTry == 2)
        Match();
    // When a try ends with a verdict other than PlayOn, the tiles stay locked and the pointer
    // stays an arrow.
    if (GuessVerdict == Verdict::PlayOn) {
        enableFaceDownTiles(true);
        form->setMousePointer(platform::Pointer::Crosshair);
    }
    Timer3.setEnabled(false);
}

// Pairs sit in adjacent slots (1,2), (3,4) and so on. If tiles 5 and 6 are both face up they
// become Cleared and TilesCleared grows by 2. Only the first face-up pair found is cleared.
void Zuno::Match()
{
    TilesInTry = 0;
    WildInTry = 0;
    if (WildsDisabled != 1 && WildTurned == 1) {
        WProc();
    } else {
        bool found = false;
        for (PairScanIndex = 1; PairScanIndex + 1 <= TileCount; PairScanIndex += 2) {
            const int first = PairScanIndex, second = PairScanIndex + 1;
            if (TileStates[first] != FaceUp || TileStates[second] != FaceUp)
                continue;
            found = true;
            TileStates[first] = Cleared;
            TileStates[second] = Cleared;
            TilesCleared = saturatingAdd(TilesCleared, 2);
            if (IsTwoPlayer == 1)
                CurrentPlayer = otherPlayer(CurrentPlayer);
            // A pair plays its tune and offers the guess only the first time it is cleared; the
            // flag is kept on the pair's first slot.
            if (PairsRewarded[first] != 1) {
                // The request is raised only while PlayTuneB runs, so PlayTuneB finds the pair by
                // reading it.
                MatchTuneRequests[first] = TuneRequested;
                PlayTuneB();
                MatchTuneRequests[first] = 0;
                if (!TimedModeOn())
                    GuessTheWord();
                PairsRewarded[first] = 1;
            }
            break;
        }
        // With no pair, every face-up tile turns back and AnimationInterval grows by 2 for each;
        // two tiles add 4, undoing the two clicks unless the floor of 2 was reached.
        if (!found) {
            for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex) {
                if (TileStates[TileLoopIndex] != FaceUp)
                    continue;
                G[TileLoopIndex]->setPicture(list2(BoardPictures::TileBack));
                TileStates[TileLoopIndex] = FaceDown;
                AnimationInterval = saturatingAdd(AnimationInterval, 2);
            }
            for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
                PhrasesPlayed[TileLoopIndex] = 0;
        }
    }
    // In a two-player game, Switch runs after every judged try, whether or not a pair matched.
    if (IsTwoPlayer == 1)
        Switch();
}

// A wild card clears whatever was turned with it, without its partner.
void Zuno::WProc()
{
    // Every face-up tile is cleared, the wild tile and its companion alike, with no partner check.
    for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
        if (TileStates[TileLoopIndex] == FaceUp)
            TileStates[TileLoopIndex] = Cleared;
    // The tune request goes on the wild pair's first slot and is lowered again once PlayTuneB
    // returns.
    MatchTuneRequests[WildTileA] = TuneRequested;
    PlayTuneB();
    MatchTuneRequests[WildTileA] = 0;
    WildTurned = 0;
    if (IsTwoPlayer == 1)
        CurrentPlayer = otherPlayer(CurrentPlayer);
    GuessTheWord();
}

void Zuno::G_MouseMove(int index)
{
    // A tile already lit, or one that is not face down, changes nothing.
    if (index == HighlightedTile || TileStates[index] > FaceDown)
        return;
    // Each move redraws plain backs on the face-down tiles, takes the light off the tile lit
    // before, and locks every turned or cleared tile.
    for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex) {
        if (TileStates[TileLoopIndex] == FaceDown)
            G[TileLoopIndex]->setPicture(list2(BoardPictures::TileBack));
        else
            G[TileLoopIndex]->setEnabled(false);
    }
    G[index]->setPicture(list2(BoardPictures::TileBackLit));
    HighlightedTile = int16(index);
}
