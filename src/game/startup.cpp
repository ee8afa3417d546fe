/*
 * Builds the main window and brings it up. The constructor binds the outside services and wires
 * every tile, menu item, toolbar picture and timer to its handler. Show runs Form_Load, then fills
 * and maximises the window. Form_Load hides the opening window, runs Wordlist and GetVars, sets
 * the toolbar pictures, check marks and layout to match the default settings, and starts the first
 * game through ChangeLevels. Closing the window runs Form_Unload, which closes the sequencer and
 * the opening window and ends the program when an end handler is given.
 */
#include "game/zuno.h"

#include "ui/startup_window.h"

#include <QCloseEvent>
#include <QScreen>

// The dialogs, random source and windows are references into outside, so outside must outlive this
// window; the score file is only built on the data folder here and is opened later by GetVars.
Zuno::Zuno(FrmOpen &openWindow, ProgramState &programState, Services &outside)
    : frmOpen(openWindow), shared(programState), services(outside), dialogs(outside.dialogs), random(outside.random),
      windows(outside.windows), scoreFile(outside.dataFolder)
{
    // Wiring happens in the constructor, so every handler is in place before Show runs Form_Load.
    connectEvents();
}

void Zuno::connectEvents()
{
    // All AllTiles tiles are wired, including those beyond a smaller board; each lambda captures
    // its own index, so tile 7's handlers call G_Click(7) and G_MouseMove(7). G[0] is not wired.
    for (int i = 1; i <= AllTiles; ++i) {
        G[i]->onClick = [this, i] { G_Click(i); };
        G[i]->onMouseMove = [this, i] { G_MouseMove(i); };
    }
    // Most choices have a menu item and a toolbar picture bound to the same handler, so both
    // routes behave alike; mnuColors2 has only its menu item.
    mnuNewGame->onClick = [this] { ChangeLevels(); };
    CmdNewGame->onClick = [this] { ChangeLevels(); };
    PicRS->onClick = [this] { PicRS_Click(); };
    mnu3X8->onClick = [this] { Level1(); };
    Pic3x8->onClick = [this] { Level1(); };
    mnu4X10->onClick = [this] { Level2(); };
    pic4x10->onClick = [this] { Level2(); };
    mnu5X12->onClick = [this] { Level3(); };
    pic6x12->onClick = [this] { Level3(); };
    MnuAnything->onClick = [this] { Option1(); };
    picMov->onClick = [this] { Option1(); };
    mnuFlags->onClick = [this] { Option2(); };
    PicFlag->onClick = [this] { Option2(); };
    mnuNumbers->onClick = [this] { Option3(); };
    PicNums->onClick = [this] { Option3(); };
    mnuPlayCards->onClick = [this] { Option5(); };
    PicCards->onClick = [this] { Option5(); };
    mnuColors->onClick = [this] { Option6(); };
    Piccols->onClick = [this] { Option6(); };
    mnuColors2->onClick = [this] { Option7(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer4.onTimer = [this] { Timer4_Timer(); };
    mnuComputerWord->onClick = [this] { mnuComputerWord_Click(); };
    mnuUserWord->onClick = [this] { mnuUserWord_Click(); };
    mnu1Player->onClick = [this] { Setup1Player(); };
    Pic1player->onClick = [this] { Setup1Player(); };
    mnu2Player->onClick = [this] { Setup2Players(); };
    pic2player->onClick = [this] { Setup2Players(); };
    mnuShortTunes->onClick = [this] { mnuShortTunes_Click(); };
    mnuNoTunes->onClick = [this] { mnuNoTunes_Click(); };
    mnucontinuous->onClick = [this] { mnucontinuous_Click(); };
    mnuDisableWilds->onClick = [this] { mnuDisableWilds_Click(); };
    Timer5.onTimer = [this] { Timer5_Timer(); };
    mnuHiScore->onClick = [this] { showScoreWindow(); };
    mnuExit->onClick = [this] { mnuExit_Click(); };
    Picture10->onClick = [this] { mnuExit_Click(); };
    MnuAbout->onClick = [this] { MnuAbout_Click(); };
    mnuShowHelp->onClick = [this] { mnuShowHelp_Click(); };
}

void Zuno::Show()
{
    Form_Load();
    // Filling the screen first also maximises it where no window manager would.
    if (QScreen *where = screen())
        setGeometry(where->availableGeometry());
    showMaximized();
}

// Wordlist and GetVars run before ChangeLevels, the New Game handler, so the first game starts on
// the settings GetVars puts in place.
void Zuno::Form_Load()
{
    frmOpen.hide();
    platform::MMControl &mm = frmOpen.MMControl1;
    // The intro goes on playing: the device is set up again but sent no command.
    mm.setShareable(false);
    mm.setDeviceType(QStringLiteral("Sequencer"));
    mm.setVisible(false);
    Wordlist();
    GetVars();
    G[0]->setVisible(false);

    using namespace BoardPictures;
    // The Intermediate and AnimatedObjects pictures start pressed, matching the Intermediate level
    // and the AnythingThatMoves set that GetVars chose.
    Pic3x8->setPicture(list2(Beginner.up));
    pic4x10->setPicture(list2(Intermediate.pressed));
    pic6x12->setPicture(list2(Expert.up));
    PicRS->setPicture(list2(Restart.up));
    picMov->setPicture(list2(AnimatedObjects.pressed));
    PicFlag->setPicture(list2(Flags.up));
    PicNums->setPicture(list2(Numbers.up));
    PicCards->setPicture(list2(Cards.up));
    Piccols->setPicture(list2(Colours.up));
    showPlayerChoice(0);

    // The check marks follow the same defaults: 4X10 is Intermediate, Anything is the animated
    // set, and Short Tunes is the tune mode.
    mnu4X10->setChecked(true);
    MnuAnything->setChecked(true);
    mnuUserWord->setEnabled(false);
    mnuShortTunes->setChecked(true);

    txtWord->setEnabled(false);
    Timer3.setEnabled(false);
    lblplayer1->setVisible(false);
    lblplayer2->setVisible(false);
    txtWord->setBackColor(QColor(255, 255, 255));
    TxtBackground->setBackColor(QColor(255, 255, 255));
    // Positions and sizes are in twips (left, top, width, height). The two player shapes share one
    // row, one on the left and one on the right.
    ToolBar->place(125, 85, 9250, 525);
    lblNana->place(1, 5540, 9500, 650);
    Shpplay1->setVisible(false);
    Shpplay1->place(240, 5670, 4095, 525);
    shpplay2->setVisible(false);
    shpplay2->place(5400, 5670, 4095, 525);

    ChangeLevels();
    // ChangeLevels has already set TileCount for the board it laid out, so only that board's tiles
    // are shown face down.
    for (int i = 1; i <= TileCount; ++i)
        G[i]->setPicture(list2(BoardPictures::TileBack));
    frmOpen.hide();
}

// Sets the first game's settings: one player, computer words, records numbered from 1. The picture
// tables are built and the score file is opened only after all of these are set.
void Zuno::GetVars()
{
    ObjectSet = Objects::AnythingThatMoves;
    GuessVerdict = Verdict::PlayOn;
    AnimationInterval = Intervals::FirstAnimation;
    IsTwoPlayer = 0;
    shared.RecordLength = ScoreRecord::Length;
    shared.RecordNumber = 1;
    chooseWordSource(Source::ComputerWords);
    DisplayPause = Intervals::StartDisplayPause;
    FirstTilePause = Intervals::StartFirstTilePause;
    SkillLevel = Level::Intermediate;
    // Short Tunes, with the pauses above until a mode is chosen.
    CurrentTuneMode = TuneMode::ShortTunes;
    MaxTiles = AllTiles;
    NextFlagItem = TileFaces::FlagFaces.first;
    NextNumberItem = TileFaces::NumberFaces.first;
    NextCardItem = TileFaces::CardFaces.first;
    FramesPerObject = TileFaces::FramesPerObject;

    BuildPictureTables();
    OpenScoreFile();
}

// Closing the window by its close box ends the run without writing the score
// file, and every other window ends with it, the help viewer's too.
void Zuno::Form_Unload()
{
    // The sequencer gets its close command before the opening window that owns it is closed.
    frmOpen.MMControl1.setCommand(QStringLiteral("close"));
    frmOpen.close();
    // endProgram may be empty, and is called only when it is set.
    if (services.endProgram)
        services.endProgram();
}

// The close is always accepted, after Form_Unload has ended the other windows.
void Zuno::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}
