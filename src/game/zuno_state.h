// Every variable of the main window, in one register. Arrays over tiles, pairs
// and list slots are 1-based, as the game counts them; element 0 is never used.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

using int16 = std::int16_t;

template <typename T, int Last>
using OneBased = std::array<T, Last + 1>;

enum TileState : int16 { FaceDown = 0, FaceUp = 1, Cleared = 2, Displayed = 3 };

namespace Level { constexpr int16 Beginner = 1, Intermediate = 2, Expert = 3; }
namespace Objects {
constexpr int16 AnythingThatMoves = 1, FlagsOfTheWorld = 2, Numbers = 3, PlayingCards = 5, ColorsFixed = 6,
                ColorsRandomized = 7;
}
namespace Verdict { constexpr int16 WrongGuess = 0, WordGuessed = 1, PlayOn = 2; }
namespace Source { constexpr int16 ComputerWords = 0, UserWords = 1; }
namespace Players { constexpr int16 FirstPlayer = 0, SecondPlayer = 1; }

// Which tunes sound, and whether games are timed. The Game menu chooses the
// first three; no menu item chooses LongTunes, in which the tiles play their
// long phrases.
enum class TuneMode : int16 { ShortTunes, NoTunes, Timed, LongTunes };

inline int16 otherPlayer(int16 player)
{
    return player == Players::FirstPlayer ? Players::SecondPlayer : Players::FirstPlayer;
}

// Tiles on each board, and the slots where the Expert deal changes its reseeding.
namespace BoardTiles {
constexpr int Beginner = 24, Intermediate = 40, Expert = 72;
constexpr int ExpertReseededUpTo = 45, ExpertSecondRangeEnd = 62;
} // namespace BoardTiles

constexpr int16 TuneRequested = 3;
constexpr int AllTiles = BoardTiles::Expert;
constexpr int WildPair = 12;
constexpr int WildTileA = 2 * WildPair - 1, WildTileB = 2 * WildPair;
constexpr int TauntCount = 37;

struct ZunoState {
    // Settings, kept from one game to the next.
    int16 SkillLevel = 0;
    int16 ObjectSet = 0;
    int16 WildsDisabled = 0;
    TuneMode CurrentTuneMode = TuneMode::ShortTunes;
    int16 DisplayPause = 0;
    int16 FirstTilePause = 0;
    int16 IsTwoPlayer = 0;
    int16 WordSource = 0;

    // Per game, set back by NewGame.
    int16 TryCount = 0;
    int16 Player1Tries = 0;
    int16 Player2Tries = 0;
    int16 CurrentPlayer = 0;
    int16 TilesInTry = 0;
    int16 TilesCleared = 0;
    int16 WildTurned = 0;
    int16 AnimationInterval = 0;
    int16 ElapsedSeconds = 0;
    int16 GuessVerdict = 0;
    int16 ScoresEvaluated = 0;
    int16 EndTicks = 0;
    int16 EndPhase = 0;
    int16 MessageIndex = 0;
    OneBased<int16, AllTiles> TileStates{};
    OneBased<int16, AllTiles> PhrasesPlayed{};
    OneBased<int16, AllTiles> PairsRewarded{};
    OneBased<int16, AllTiles> MatchTuneRequests{};

    // Board.
    int16 TileCount = 0;
    OneBased<int16, AllTiles> TileSlots{};

    // Players, kept from one game to the next. Never shown before they are asked.
    QString Player1Name = QStringLiteral("Player 1  ");
    QString Player2Name = QStringLiteral("Player 2  ");
    int16 Player1Wins = 0;
    int16 Player2Wins = 0;

    // Words and messages.
    QString HiddenWord;
    QString Player1Word;
    QString Player2Word;
    OneBased<QString, 302> FiveLetterWords;
    OneBased<QString, 302> SixLetterWords;
    OneBased<QString, 302> SevenLetterWords;
    OneBased<QString, TauntCount> TauntMessages;
    OneBased<QString, 14> WinnerMessages;
    OneBased<QString, 14> PraiseMessages;

    // Tile faces and tunes.
    int16 MaxTiles = 0;
    int16 FramesPerObject = 0;
    int16 NextFlagItem = 0;
    int16 NextNumberItem = 0;
    int16 NextCardItem = 0;
    int16 TurnedTile = 0;

    // Used by one subsystem alone.
    int16 GamesStarted = 0;
    int16 PlaceIndex = 0;
    int16 PlaceCounter = 0;
    int16 ClickedTile = 0;
    int16 PairScanIndex = 0;
    int16 HighlightedTile = 0;
    OneBased<int16, AllTiles> FirstFrames{};
    OneBased<int16, AllTiles> LastFrames{};
    OneBased<int16, AllTiles> CurrentFrames{};
    OneBased<int16, AllTiles> FlagItems{};
    OneBased<int16, AllTiles> NumberItems{};
    OneBased<int16, AllTiles> CardItems{};
    OneBased<int16, 4> ColorComponents{};
    int16 FaceLoopIndex = 0;
    int16 WordIndex = 0;
    int16 WordLengthClass = 0;
    int16 WildAnswerPending = 0;
    // A wild tile is among the tiles of the try under way, turned with wild
    // cards on or off: switching them on before the try is judged makes it a
    // wild-card try, even where the wild tile was already cleared as it turned.
    int16 WildInTry = 0;
    QString EnteredName;
    int16 TileLoopIndex = 0;

    // The tune mode as the procedures read it.
    bool ShortTunesOn() const { return CurrentTuneMode == TuneMode::ShortTunes; }
    bool TunesOff() const { return CurrentTuneMode == TuneMode::NoTunes; }
    bool TimedModeOn() const { return CurrentTuneMode == TuneMode::Timed; }
};

// Adds without leaving the 16-bit range: counters that a very long game could
// push past it stop at the largest value instead of turning negative.
inline int16 saturatingAdd(int16 value, int delta)
{
    const int sum = int(value) + delta;
    return int16(sum > INT16_MAX ? INT16_MAX : sum < INT16_MIN ? INT16_MIN : sum);
}
