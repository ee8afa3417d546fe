// The game's main window. Its procedures take no arguments and work on the
// register it inherits; each is defined in the room of its subsystem:
// game/ (start-up, new game, board, shuffle, tiles, faces), word/, tunes/, scores/.
#pragma once

#include "game/program_state.h"
#include "game/zuno_state.h"
#include "game/services.h"
#include "platform/record_file.h"
#include "ui/board_pictures.h"
#include "ui/tile_faces.h"
#include "ui/zuno_window.h"

class FrmOpen;
struct TableEntry;

class Zuno : public ZunoWindow, public ZunoState {
    Q_OBJECT
public:
    Zuno(FrmOpen &frmOpen, ProgramState &shared, Services &services);

    // Shows the window: its Load runs first, then it appears maximised.
    void Show();

    // Events.
    void Form_Load();
    void Form_Unload();
    void G_Click(int index);
    void G_MouseMove(int index);
    void Timer2_Timer();
    void Timer3_Timer();
    void PicRS_Click();
    void Timer1_Timer();
    void Timer4_Timer();
    void mnuComputerWord_Click();
    void mnuUserWord_Click();
    void mnuShortTunes_Click();
    void mnuNoTunes_Click();
    void mnucontinuous_Click();
    void mnuDisableWilds_Click();
    void Timer5_Timer();
    void mnuExit_Click();
    void MnuAbout_Click();
    void mnuShowHelp_Click();

    // Start-up and new game.
    void GetVars();
    void ChangeLevels();
    void NewGame();

    // Board.
    void Setup3by8();
    void Setup4by10();
    void Setup6by12();
    void Scramble();
    void Scramble2();
    void Scramble3();

    // Skill levels and object sets.
    void Level1();
    void Level2();
    void Level3();
    void Option1();
    void Option2();
    void Option3();
    void Option5();
    void Option6();
    void Option7();
    void PaintFixedColors();
    void PaintRandomColors();

    // Tiles and the try.
    void MouseDisable();
    void MouseEnable();
    void Match();
    void WProc();
    void Animated();
    void BuildPictureTables();

    // Players.
    void Setup1Player();
    void Setup2Players();
    // False when a name was left empty: the players gave up the two-player game.
    bool GetPlayersNames();
    void Switch();

    // Timed game.
    void TimedGame();

    // Hidden word.
    void Wordlist();
    void Dictionary();
    void GetUserWords();
    void GuessTheWord();

    // Tunes.
    void PlayTune();
    void PlayTuneB();
    void PlayCorrect();
    void PlayWrong();

    // Scores.
    void OpenScoreFile();
    void CloseDown();
    void CheckScores();

    struct BoardGeometry;

    FrmOpen &frmOpen;
    ProgramState &shared;
    Services &services;
    platform::Dialogs &dialogs;
    platform::Random &random;
    ModalWindows &windows;
    // The score file, open from start-up to Exit.
    platform::RecordFile scoreFile;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectEvents();
    void startTune(const QString &fileName);
    void closeTuneDevice();
    void openAndPlayTune();
    // A player's line: name, tries and wins, with `gap` blanks before the wins.
    static QString playerLine(const QString &name, int16 tries, int16 wins, int gap);
    void layOutBoard(const BoardGeometry &board);
    void dealSlot(int slot, bool reseedEveryDraw);
    QString drawWord();
    // A level draws its words from the length classes 1..n: n is 1 at
    // Beginner, 2 at Intermediate and 3 at Expert.
    int wordLengthClasses() const;
    static int lettersOfClass(int lengthClass) { return 4 + lengthClass; }
    // Where the hidden words come from, with its two check marks, whoever chooses it.
    void chooseWordSource(int16 source);
    bool askComputerWords();
    void chooseLevel(int16 level);
    void chooseObjectSet(int16 set);
    // The tune mode with its display pauses and check marks, whoever chooses it.
    void setTuneMode(TuneMode mode);
    void wildCardsOnInAnimatedSet();
    // The number of players on the toolbar and in the menu, and under the board.
    void showPlayerChoice(int16 twoPlayers);
    void showPlayerLines(int16 twoPlayers);
    void startTheClock();
    // Locks or opens the tiles still face down; turned and cleared ones stay locked.
    void enableFaceDownTiles(bool enabled);
    void enterScore(const TableEntry &entry, int16 score, const QString &title);
    void showScoreWindow();
};
