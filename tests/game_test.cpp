// The main window's own procedures: start-up, new game, board layout, shuffle
// and the try cycle, driven through the same handlers the window uses.
#include "scripted_services.h"
#include "zuno_fixture.h"

#include <QApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QElapsedTimer>

#include "platform/units.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <deque>
#include <algorithm>
#include <set>

namespace {

std::vector<int> slotsOf(const Zuno &z, int count)
{
    return std::vector<int>(z.TileSlots.begin() + 1, z.TileSlots.begin() + 1 + count);
}

bool isPermutation(std::vector<int> dealt)
{
    std::sort(dealt.begin(), dealt.end());
    for (int i = 0; i < int(dealt.size()); ++i)
        if (dealt[i] != i + 1)
            return false;
    return true;
}

void setLevel(Zuno &z, int16 level)
{
    z.SkillLevel = level;
    z.ChangeLevels();
}

} // namespace

// ---- Start-up ----

TEST_F(ZunoTest, TheRestoredWindowTakesItsOwnPlaceAndSizeAndCannotBeResized)
{
    // Shown maximised after filling the screen, the window once kept the whole
    // screen as its restored size and could be dragged larger or smaller.
    Zuno &z = zuno();
    ASSERT_TRUE(z.isMaximized());
    for (int round = 0; round < 2; ++round) {
        z.setWindowState(Qt::WindowNoState);
        EXPECT_EQ(z.geometry(), ZunoWindow::restoredGeometry()) << "376 x 367 at 112, 84: 5640 x 5505 twips at 1680, 1260";
        EXPECT_EQ(z.minimumSize(), z.maximumSize()) << "a fixed border";
        z.setWindowState(Qt::WindowMaximized);
        EXPECT_GT(z.maximumSize().width(), ZunoWindow::restoredGeometry().width()) << "maximised, it may fill the screen";
    }
}

// Reads the values right after the fixture's start-up, before any click, so every expected number
// here is what a fresh run begins with.
TEST_F(ZunoTest, StartUpSetsTheDefaultsOfEveryRun)
{
    const Zuno &z = zuno();
    EXPECT_EQ(z.SkillLevel, Level::Intermediate);
    EXPECT_EQ(z.ObjectSet, Objects::AnythingThatMoves);
    EXPECT_EQ(z.WildsDisabled, 0);
    // The three tune flags are read through accessors; at start-up only the short-tunes flag is
    // set, so the game opens in Short Tunes mode.
    EXPECT_EQ(z.ShortTunesOn(), 1);
    EXPECT_EQ(z.TunesOff(), 0);
    EXPECT_EQ(z.TimedModeOn(), 0);
    // 1825, not the 1820 that choosing Short Tunes sets.
    EXPECT_EQ(z.DisplayPause, 1825);
    // FirstTilePause keeps 2325 both at start-up and after Short Tunes is chosen; only
    // DisplayPause differs between the two.
    EXPECT_EQ(z.FirstTilePause, 2325);
    EXPECT_EQ(z.IsTwoPlayer, 0);
    EXPECT_EQ(z.WordSource, Source::ComputerWords);
    EXPECT_EQ(z.GuessVerdict, Verdict::PlayOn);
    EXPECT_EQ(z.AnimationInterval, 100);
    // Forty tiles is the Intermediate board of 4 rows by 10 columns, matching the default
    // SkillLevel checked above.
    EXPECT_EQ(z.TileCount, 40);
    // Start-up deals its own game and counts it, so the first game the player asks for makes the
    // count 2.
    EXPECT_EQ(z.GamesStarted, 1);
    // MaxTiles is the largest board, Expert's 6 x 12 = 72, the size of every per-tile table the
    // tests walk.
    EXPECT_EQ(z.MaxTiles, 72);
    // Eight frames per object match the picture tables, where pair k animates over items 8k-7
    // through 8k.
    EXPECT_EQ(z.FramesPerObject, 8);
    // 324 is one past the last flag item: FlagItems holds 288 + k for pairs k = 1..36, so the last
    // is 288 + 36 = 324.
    EXPECT_EQ(z.NextFlagItem, 324);
    // Likewise one past the number items: 325 + 36 = 361, the base of the card items.
    EXPECT_EQ(z.NextNumberItem, 361);
    // And one past the card items: 361 + 36 = 397.
    EXPECT_EQ(z.NextCardItem, 397);
    // The shared record values are checked as they stand after start-up; a change to the record
    // layout shows up here first.
    EXPECT_EQ(program->shared.RecordLength, 141);
    EXPECT_EQ(program->shared.RecordNumber, 1);
}

// Compares the window's controls with their designed captions, visibility, colours and twip
// positions as start-up leaves them.
TEST_F(ZunoTest, StartUpShowsTheWindowAsDesigned)
{
    Zuno &z = zuno();
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Zuno! for Windows  V1.1"));
    // The literal ends in a blank and the number brings its own: two blanks before the digit.
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  0"));
    EXPECT_TRUE(z.lblTries->Visible());
    EXPECT_FALSE(z.lblNana->Visible());
    EXPECT_FALSE(z.lblplayer1->Visible());
    EXPECT_FALSE(z.lblplayer2->Visible());
    EXPECT_FALSE(z.Shpplay1->Visible());
    EXPECT_FALSE(z.shpplay2->Visible());
    // Index 0 of the tile array is never a board tile: tiles are numbered from 1, and tile 0 stays
    // hidden.
    EXPECT_FALSE(z.G[0]->Visible());
    EXPECT_FALSE(z.txtWord->Enabled());
    EXPECT_EQ(z.txtWord->BackColor(), QColor(255, 255, 255));
    EXPECT_EQ(z.TxtBackground->BackColor(), QColor(255, 255, 255));
    // Pointer value 2 is the one the open board shows; the try tests expect 1 while the board is
    // locked during a display pause.
    EXPECT_EQ(z.form->MousePointer(), 2);
    EXPECT_EQ(z.lblNana->Left(), 1);
    EXPECT_EQ(z.lblNana->Top(), 5540);
    EXPECT_EQ(z.ToolBar->Left(), 125);
    EXPECT_EQ(z.ToolBar->Width(), 9250);
    EXPECT_EQ(z.Shpplay1->Top(), 5670);
    EXPECT_EQ(z.Shpplay1->Width(), 4095);
    // Every tile of the 40-tile board shows list2(1), the tile back, before anything is turned.
    for (int i = 1; i <= 40; ++i) {
        EXPECT_TRUE(z.G[i]->Visible()) << i;
        EXPECT_EQ(z.G[i]->picture(), z.list2(1)) << i;
    }
    // Of the five timers only the face tick (Timer2) and the display-pause timer (Timer3) run at
    // start-up; the end display, the wrong-guess pause and the clock stay off.
    EXPECT_FALSE(z.Timer1.Enabled());
    EXPECT_TRUE(z.Timer2.Enabled());
    EXPECT_TRUE(z.Timer3.Enabled());
    EXPECT_FALSE(z.Timer4.Enabled());
    EXPECT_FALSE(z.Timer5.Enabled());
}

// Checks each toolbar box against its picture item, where the defaults (Intermediate, animated
// objects, one player) show their pressed picture.
TEST_F(ZunoTest, ToolbarShowsTheDefaultsPressedAndGrowsToItsPictures)
{
    Zuno &z = zuno();
    // Each box paired with its expected list2 item; 6, 12 and 22 are the pressed pictures of the
    // default level, object set and player count, as the level and set tests show by their up/down
    // pairs.
    const std::pair<platform::PictureBox *, int> expected[] = {
        {z.Pic3x8, 3}, {z.pic4x10, 6}, {z.pic6x12, 7}, {z.PicRS, 9}, {z.picMov, 12}, {z.PicFlag, 13},
        {z.PicNums, 20}, {z.PicCards, 15}, {z.Piccols, 17}, {z.Pic1player, 22}, {z.pic2player, 23}};
    // Every box, pressed or not, must take the same size and top, since the picture sets the size.
    for (const auto &[box, item] : expected) {
        EXPECT_EQ(box->picture(), z.list2(item)) << "item " << item;
        // Created 375 high, every button is 735 x 450 once it carries its picture.
        EXPECT_EQ(box->Width(), 735) << "item " << item;
        EXPECT_EQ(box->Height(), 450) << "item " << item;
        // All buttons share one row at top 120 twips.
        EXPECT_EQ(box->Top(), 120) << "item " << item;
    }
}

// Checks the exact captions, check marks and enabled state of every menu item as start-up leaves
// them.
TEST_F(ZunoTest, MenusCarryTheirExactCaptionsAndTheStartUpCheckMarks)
{
    Zuno &z = zuno();
    // One row of the table: the item, its caption byte for byte, and its expected check mark and
    // enabled state.
    struct Item { platform::MenuItem *item; const char *caption; bool checked; bool enabled; };
    // Captions carry their own blanks and ampersands; "User Word" is the only disabled item
    // because it applies to two-player games.
    const Item items[] = {
        {z.mnuNewGame.get(), "&New Game", false, true},
        {z.mnuShortTunes.get(), "Short Tunes", true, true},
        {z.mnuNoTunes.get(), "No Tunes", false, true},
        {z.mnucontinuous.get(), "Timed Game", false, true},
        {z.mnuDisableWilds.get(), "Disable Wild Cards", false, true},
        {z.mnuHiScore.get(), "Hi-Score &Table", false, true},
        {z.mnuExit.get(), "E&xit", false, true},
        {z.mnu3X8.get(), "&Beginner       (3 x 8)", false, true},
        {z.mnu4X10.get(), "&Intermediate  (4 x 10)", true, true},
        {z.mnu5X12.get(), "&Expert           (6 x 12)", false, true},
        {z.mnu1Player.get(), "1 Player Game", true, true},
        {z.mnu2Player.get(), "2 Player Game", false, true},
        {z.MnuAnything.get(), "&Anything that moves", true, true},
        {z.mnuFlags.get(), "Flags of the &World", false, true},
        {z.mnuNumbers.get(), "N&umbers", false, true},
        {z.mnuPlayCards.get(), "&Playing Cards   ", false, true},
        {z.mnuColors.get(), "&Colors       (Fixed)", false, true},
        {z.mnuColors2.get(), "&Colors       (Randomized)", false, true},
        {z.mnuUserWord.get(), "User Word", false, false},
        {z.mnuComputerWord.get(), "Computer Generated Words", true, true},
        {z.mnuShowHelp.get(), "Contents     F1", false, true},
        {z.MnuAbout.get(), "About", false, true},
    };
    // Each item is checked on all four points so a mix-up between two items shows which caption
    // failed.
    for (const Item &i : items) {
        // Converted as Latin-1 so the padded captions compare character for character.
        EXPECT_EQ(i.item->Caption(), QString::fromLatin1(i.caption));
        EXPECT_EQ(i.item->Checked(), i.checked) << i.caption;
        EXPECT_EQ(i.item->Enabled(), i.enabled) << i.caption;
        // F1 must not reach the help item: no item has a shortcut key.
        EXPECT_TRUE(i.item->qAction().shortcut().isEmpty()) << i.caption;
    }
    // The separator is a Qt action flagged as separator rather than a captioned item.
    EXPECT_TRUE(z.mnuSep1->qAction().isSeparator());
}

// Compares the sequencer log of start-up with the commands the two Load procedures are expected to
// send, in order.
TEST_F(ZunoTest, StartUpStartsTheIntroAndLetsItPlayOn)
{
    const QStringList expected = {
        // The start-up window's Load.
        "Shareable=False", "Visible=False", "DeviceType=Sequencer", "Command=close", "FileName=0.MID",
        "Command=Open", "play",
        // The main window's Load sets the device up again and sends no command.
        "Shareable=False", "DeviceType=Sequencer", "Visible=False"};
    // A copy of the log, so the normalising below leaves the fixture's log as it was.
    QStringList log = sequencerLog();
    // Rewrites every "Command=play" entry to a bare "play", so the expected list matches whichever
    // of the two forms the log holds.
    log.replaceInStrings(QStringLiteral("Command=play"), QStringLiteral("play"));
    EXPECT_EQ(log, expected);
    // The start-up window is hidden once the main window has loaded, while its tune is left
    // playing.
    EXPECT_TRUE(program->frmOpen.isHidden());
}

// Starts games three ways and checks each plays tune 75 with the full close-open-play sequence.
TEST_F(ZunoTest, EveryGameButTheFirstPlaysTheNewGameTune)
{
    clearSequencerLog();
    // Each lambda has no capture, so the unary plus turns it into a plain function pointer and the
    // initializer list gets a single element type.
    for (auto start : {+[](Zuno &z) { z.mnuNewGame->click(); }, +[](Zuno &z) { z.CmdNewGame->click(); },
                       +[](Zuno &z) { z.PicRS->click(); }}) {
        start(zuno());
        // Each start closes whatever was playing before it opens and plays the new-game tune.
        const QStringList expected = {"Shareable=False", "DeviceType=Sequencer", "Command=close", "FileName=75.MID",
                                      "Command=Open", "Command=play"};
        EXPECT_EQ(sequencerLog(), expected);
        // Cleared after each way so the next start is compared alone.
        clearSequencerLog();
    }
    // It sounds whatever the tune mode.
    zuno().CurrentTuneMode = TuneMode::NoTunes;
    zuno().ChangeLevels();
    // Even with tunes off, the new-game tune is started.
    EXPECT_TRUE(sequencerLog().contains("FileName=75.MID"));
    // After the start the restart picture is back at item 9, its unpressed look; while a game is
    // being started it shows 10.
    EXPECT_EQ(zuno().PicRS->picture(), zuno().list2(9));
}

// Closing the window must stop the tune both at the sequencer level and at the synthesizer device.
TEST_F(ZunoTest, ClosingTheWindowStopsTheTune)
{
    // Both logs are cleared first so only the effects of the close are compared.
    device.calls.clear();
    clearSequencerLog();
    zuno().close();
    EXPECT_EQ(sequencerLog(), QStringList{"Command=close"});
    // The device sees a single close and nothing else.
    EXPECT_EQ(device.calls, QStringList{"close"});
}

// ---- New game ----

TEST_F(ZunoTest, NewGameInTheMiddleOfATrySetsEverythingBack)
{
    // Puts the window in the middle of a try with leftover rewards, tune requests and a running
    // end-display timer, then starts a new game.
    Zuno &z = zuno();
    // Turning one tile starts a try and locks the board for the display pause.
    z.G[5]->click();
    // Stale markers on tile 1 and 3 must be cleared by the new game.
    z.PairsRewarded[1] = 1;
    z.MatchTuneRequests[3] = TuneRequested;
    // An end display in progress must be stopped too.
    z.Timer1.setEnabled(true);
    z.ChangeLevels();
    EXPECT_EQ(z.TilesInTry, 0);
    EXPECT_EQ(z.TryCount, 0);
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  0"));
    EXPECT_FALSE(z.Timer1.Enabled());
    // The end-display timer gets its interval back, 9000 ms.
    EXPECT_EQ(z.Timer1.Interval(), 9000);
    // The new game re-arms the display-pause timer so its first tick opens the board.
    EXPECT_TRUE(z.Timer3.Enabled());
    // All 72 tiles, those beyond the board too, are face down, enabled and show the back.
    for (int i = 1; i <= 72; ++i) {
        EXPECT_EQ(z.TileStates[i], FaceDown) << i;
        EXPECT_TRUE(z.G[i]->isEnabled()) << i;
        EXPECT_EQ(z.G[i]->picture(), z.list2(1)) << i;
        EXPECT_EQ(z.PairsRewarded[i], 0) << i;
        EXPECT_EQ(z.MatchTuneRequests[i], 0) << i;
    }
    // Tile 41 is the first beyond the Intermediate board, so it stays hidden.
    EXPECT_FALSE(z.G[41]->Visible());
    // The first tick of the new game finds no try and opens the board.
    z.Timer3.fire();
    // With no try under way the tick disables its own timer rather than re-arming it.
    EXPECT_FALSE(z.Timer3.Enabled());
    EXPECT_EQ(z.form->MousePointer(), 2);
}

// A new game keeps the player's name and win count but resets the animation speed.
TEST_F(ZunoTest, NewGameKeepsSettingsNamesAndWins)
{
    Zuno &z = zuno();
    z.Player1Wins = 3;
    // Names are stored padded to ten characters, as the two-player tests show.
    z.Player1Name = QStringLiteral("Ann       ");
    z.AnimationInterval = 40;
    z.NewGame();
    // The caption is the ten-character name, two blanks, the count " 0" with its leading blank,
    // five blanks and the wins " 3" with its own blank: "Ann          0      3".
    const QString expected = QStringLiteral("Ann       ") + QStringLiteral("  ") + QStringLiteral(" 0") +
                             QStringLiteral("     ") + QStringLiteral(" 3");
    // Compared as standard strings so a failure prints both captions readably.
    EXPECT_EQ(z.lblplayer1->Caption().toStdString(), expected.toStdString());
    // The animation interval is put back to 100 even though it was 40 before.
    EXPECT_EQ(z.AnimationInterval, 100);
    EXPECT_EQ(z.SkillLevel, Level::Intermediate);
}

// Counting games stops at 32767 instead of wrapping round into negative numbers.
TEST_F(ZunoTest, GamesStartedStopsAtTheTopOfItsRangeAndNewGamesStillPlayTheTune)
{
    Zuno &z = zuno();
    // INT16_MAX is 32767, the top of a 16-bit count.
    z.GamesStarted = INT16_MAX;
    clearSequencerLog();
    z.ChangeLevels();
    EXPECT_EQ(z.GamesStarted, INT16_MAX);
    // The tune is not tied to the counter moving, so it still plays at the top.
    EXPECT_TRUE(sequencerLog().contains("FileName=75.MID"));
}

// ---- Board layout ----

struct LayoutCase {
    // The level under test; the tile and column counts below give its row count as tiles /
    // columns.
    int16 level;
    // x0 and y0 are the twip position of slot 1; slot s sits at x0 + 720 * ((s - 1) % columns), y0
    // + 720 * ((s - 1) / columns).
    int tiles, columns, x0, y0;
    // Each rectangle is left, top, width, height in twips, in the order expectRect reads them.
    int surround[4], innerBord[4], background[4], word[4];
    // All row labels share one left edge; their tops follow per row.
    int rowLeft;
    std::vector<int> rowTops;
    // All column labels share one top edge; their lefts follow per column.
    int columnTop;
    std::vector<int> columnLefts;
    // The name both names the screenshot and, after its "board-" prefix, the test instance.
    const char *name;
};

// One case per level: Beginner 24 tiles in 8 columns (3 rows), Intermediate 40 in 10 (4 rows),
// Expert 72 in 12 (6 rows); each rowTops list has as many entries as the level has rows.
const LayoutCase Layouts[] = {
    {Level::Beginner, 24, 8, 1680, 1920, {1440, 1600, 6270, 2770}, {1680, 1920, 5790, 2190},
     {1680, 1920, 5775, 2175}, {1680, 2280, 5775, 1620}, 1440, {2160, 2880, 3600}, 1560,
     {1950, 2670, 3390, 4110, 4830, 5550, 6270, 6990}, "board-beginner"},
    {Level::Intermediate, 40, 10, 1320, 1560, {1080, 1200, 7710, 3495}, {1320, 1560, 7230, 2930},
     {1320, 1560, 7215, 2870}, {1320, 2160, 7195, 1620}, 1080, {1800, 2520, 3240, 3960}, 1200,
     {1590, 2310, 3030, 3750, 4470, 5190, 5910, 6630, 7350, 8000}, "board-intermediate"},
    {Level::Expert, 72, 12, 480, 1080, {240, 720, 9150, 4815}, {480, 1080, 8655, 4335}, {480, 1080, 8655, 4335},
     {480, 2520, 8660, 1620}, 240, {1240, 2000, 2640, 3360, 4080, 4800}, 720,
     {770, 1490, 2210, 2930, 3650, 4370, 5090, 5790, 6540, 7170, 7870, 8570}, "board-expert"},
};

// A fixture that has both the window fixture and a LayoutCase parameter.
class BoardLayoutTest : public ZunoTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BoardLayoutTest, EveryLevelLaysOutItsExactGeometry)
{
    // The current level's expected geometry.
    const LayoutCase &c = GetParam();
    Zuno &z = zuno();
    // Expert first, so the smaller boards must hide what the larger one showed.
    setLevel(z, Level::Expert);
    // The level under test is chosen second, so a smaller board must hide what Expert showed.
    setLevel(z, c.level);
    // Stops this instance at once if the level dealt the wrong number of tiles, since every index
    // below depends on it.
    ASSERT_EQ(z.TileCount, c.tiles);
    // Reads r as left, top, width, height and tags each failure with the control's name.
    auto expectRect = [](const platform::Placed &control, const int (&r)[4], const char *what) {
        EXPECT_EQ(control.Left(), r[0]) << what;
        EXPECT_EQ(control.Top(), r[1]) << what;
        EXPECT_EQ(control.Width(), r[2]) << what;
        EXPECT_EQ(control.Height(), r[3]) << what;
    };
    expectRect(*z.Surround, c.surround, "Surround");
    expectRect(*z.InnerBord, c.innerBord, "InnerBord");
    expectRect(*z.TxtBackground, c.background, "TxtBackground");
    expectRect(*z.txtWord, c.word, "txtWord");

    // Six row labels exist; only as many as the level has rows are shown and placed.
    for (int r = 0; r < 6; ++r) {
        const bool shown = r < int(c.rowTops.size());
        EXPECT_EQ(z.RowLabels[r]->Visible(), shown) << "row " << r;
        if (shown) {
            EXPECT_EQ(z.RowLabels[r]->Left(), c.rowLeft) << "row " << r;
            EXPECT_EQ(z.RowLabels[r]->Top(), c.rowTops[r]) << "row " << r;
        }
    }
    // Twelve column labels exist; columns past the level's count must be hidden.
    for (int col = 0; col < 12; ++col) {
        const bool shown = col < c.columns;
        EXPECT_EQ(z.ColumnLabels[col]->Visible(), shown) << "column " << col + 1;
        if (shown) {
            EXPECT_EQ(z.ColumnLabels[col]->Left(), c.columnLefts[col]) << "column " << col + 1;
            EXPECT_EQ(z.ColumnLabels[col]->Top(), c.columnTop) << "column " << col + 1;
        }
    }

    // Each tile on its shuffled slot, no two on one slot, together covering the field.
    std::set<std::pair<int, int>> places;
    // All 72 tiles are checked, so tiles beyond the board must be hidden too.
    for (int i = 1; i <= 72; ++i) {
        EXPECT_EQ(z.G[i]->Visible(), i <= c.tiles) << "tile " << i;
        if (i > c.tiles)
            continue;
        // TileSlots maps a tile to its shuffled slot; the position follows from the slot, not the
        // tile number.
        const int slot = z.TileSlots[i];
        // Beginner slot 9: 1680 + 720 * ((9 - 1) % 8) = 1680, the first column; the top is 1920 +
        // 720 * 1 = 2640, the second row.
        EXPECT_EQ(z.G[i]->Left(), c.x0 + 720 * ((slot - 1) % c.columns)) << "tile " << i;
        EXPECT_EQ(z.G[i]->Top(), c.y0 + 720 * ((slot - 1) / c.columns)) << "tile " << i;
        // Tiles are 735 twips wide on a 720 pitch, so neighbours overlap by 15 twips.
        EXPECT_EQ(z.G[i]->Width(), 735);
        // Collecting positions lets the count below detect two tiles on one slot.
        places.insert({z.G[i]->Left(), z.G[i]->Top()});
    }
    // As many distinct positions as tiles means no slot was used twice.
    EXPECT_EQ(int(places.size()), c.tiles);
    // Rows follow from tiles and columns: Expert 72 / 12 = 6.
    const int rows = c.tiles / c.columns;
    // Pairs compare by left first, so the largest element is in the rightmost column;
    // Intermediate: 1320 + 720 * 9 + 735 = 8535.
    EXPECT_EQ(std::max_element(places.begin(), places.end())->first + 735, c.x0 + 720 * (c.columns - 1) + 735);
    // The last pair is in the rightmost column at its lowest top, which must reach at least the
    // last row.
    EXPECT_EQ(places.rbegin()->second + 735 >= c.y0 + 720 * (rows - 1) + 735, true);
    // Keeps a picture of the laid-out board under the case's name.
    screenshot(QString::fromLatin1(c.name));
}

// The instance name skips the six characters of "board-", giving "beginner", "intermediate" and
// "expert".
INSTANTIATE_TEST_SUITE_P(Levels, BoardLayoutTest, ::testing::ValuesIn(Layouts),
                         [](const auto &info) { return std::string(info.param.name + 6); });

// A second game on the same level deals new slots but does not re-place the decoration.
TEST_F(ZunoTest, SameSizeNewGameReshufflesWithoutMovingTheDecoration)
{
    Zuno &z = zuno();
    // Moves the decoration label to 77, 77 so a re-place would show.
    z.lblA->place(77, 77, z.lblA->Width(), z.lblA->Height());
    // The slots of the 40 tiles before the new game, to compare after.
    const std::vector<int> before = slotsOf(z, 40);
    z.ChangeLevels();
    EXPECT_EQ(z.lblA->Left(), 77) << "the decoration keeps its place between games of one size";
    EXPECT_NE(slotsOf(z, 40), before) << "two games in a row deal the board anew";
    // The word box shows the hidden word of the new one-player game.
    EXPECT_EQ(z.txtWord->Text(), z.HiddenWord);
}

// ---- Shuffle ----

// Records the order of draws (D) and clock reseeds (R), so the reseed points can be read off.
class TracingRandom : public platform::Random {
public:
    using Random::Random;
    // Logs a draw before handing it to the real generator, so the value is unchanged.
    float next() override { trace += 'D'; return Random::next(); }
    // Logs a reseed, then reseeds the real generator.
    void randomize() override { trace += 'R'; Random::randomize(); }
    // One letter per event in call order; tests clear it before the step they read.
    std::string trace;
};

// Reads the trace of each level's deal against a pattern of where reseeds fall between draws.
TEST(ShuffleTest, ReseedPointsFollowTheSlotRangesOfEachLevel)
{
    // A fixed seed of 7 and a clock answering 42 at every reseed.
    TracingRandom random(7, [] { return std::uint64_t(42); });  // a clock that never moves
    // The scripted services take this generator instead of their own.
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    // Start-up deals the first game, so the trace is cleared before each deal below.
    program.start();
    Zuno &z = program.zuno;
    // Each new game ends with its word draw: a reseed, then a slot at Beginner, a
    // length class and a slot above it, all again after an empty slot.
    const QRegularExpression beginner("^RD(RD)+RD$");
    const QRegularExpression intermediate("^RD(RD)+(RDD)+$");
    // Expert: reseed per draw through slot 45 (Scramble2 adds one on entry), then
    // one reseed on entry of Scramble3 and none between.
    const QRegularExpression expert("^RD(RD)+R(RD)+D+RD+(RDD)+$");
    // Expert comes first so that the smaller deals leave slots above their board as Expert's deal
    // left them.
    struct Case { int16 level; const QRegularExpression *pattern; int dealt; };
    for (const Case &c : {Case{Level::Expert, &expert, 72}, Case{Level::Beginner, &beginner, 24},
                          Case{Level::Intermediate, &intermediate, 40}}) {
        // A copy of all 72 slots; before[i - 1] is the slot tile i had before the deal.
        const std::vector<int> before = slotsOf(z, 72);
        random.trace.clear();
        z.SkillLevel = c.level;
        z.ChangeLevels();
        // The trace is printed on failure so the wrong reseed point can be read off.
        EXPECT_TRUE(c.pattern->match(QString::fromStdString(random.trace)).hasMatch()) << random.trace;
        // The dealt slots must be exactly 1..dealt with no repeats.
        EXPECT_TRUE(isPermutation(slotsOf(z, c.dealt))) << "level " << c.level;
        // Slots above the board keep the values an earlier, larger deal left.
        for (int i = c.dealt + 1; i <= 72; ++i) {
            // Beginner after Expert keeps slots 25..72; Intermediate after Beginner keeps 41..72,
            // which still hold Expert's values.
            EXPECT_EQ(z.TileSlots[i], before[i - 1]) << "slot " << i;
        }
    }
    // Reseeding with a clock that stands still must not repeat one value for ever:
    // every deal above ended, and the draws were not all alike.
    EXPECT_NE(z.TileSlots[1], z.TileSlots[2]);
}

// Answers queued draws, then goes on as the real generator; records draws (D) and reseeds (R).
class QueuedRandom : public TracingRandom {
public:
    // Seed 3 and a clock answering 9 at every reseed.
    QueuedRandom() : TracingRandom(3, [] { return std::uint64_t(9); }) {}
    // Queued draws are answered first; once the queue is empty the traced real generator takes
    // over.
    float next() override
    {
        // The base class logs its own D, so this path adds none.
        if (queued.empty())
            return TracingRandom::next();
        // A queued draw skips the base class, so its D is logged here.
        trace += 'D';
        // Values leave in the order queued.
        const float value = queued.front();
        queued.pop_front();
        return value;
    }
    // Draws that deal slot s the place n + 1 - s, never taken before: no redraws.
    void queueReversedDeal(int n)
    {
        // For n = 40, slot 1 gets 39.5 / 40 = 0.9875 and slot 40 gets 0.5 / 40 = 0.0125; the test
        // expects them on places 40 and 1, each value half a step inside its place.
        for (int slot = 1; slot <= n; ++slot)
            queued.push_back((float(n - slot) + 0.5f) / float(n));
    }
    std::deque<float> queued;
};

// Queues draws that never collide, so each draw matches one slot and the reseeds can be compared
// letter by letter.
TEST(ShuffleTest, EachLevelReseedsExactlyWhereItsSlotRangesBegin)
{
    // With no redraws, the reseeds read off one to one against the slots:
    // slots 1..40 reseed before every draw, 41..45 too after Scramble2's own
    // reseed, 46..62 never, and 63..72 once on Scramble3's entry.
    auto repeat = [](const std::string &unit, int times) {
        std::string s;
        for (int i = 0; i < times; ++i)
            s += unit;
        return s;
    };
    struct Case { int16 level; int tiles; std::string shuffle; };
    // Expert's string covers 40 + 5 + 17 + 10 = 72 draws: 40 reseeded draws, Scramble2's entry
    // reseed and 5 reseeded draws, 17 plain draws, then Scramble3's single reseed and 10 plain
    // draws.
    const Case cases[] = {
        {Level::Beginner, 24, "RD" + repeat("RD", 23)},
        {Level::Intermediate, 40, "RD" + repeat("RD", 39)},
        {Level::Expert, 72, "RD" + repeat("RD", 39) + "R" + repeat("RD", 5) + repeat("D", 17) + "R" + repeat("D", 10)},
    };
    // One generator serves all three levels; the queue is refilled before each deal.
    QueuedRandom random;
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    for (const Case &c : cases) {
        random.trace.clear();
        // Exactly as many values as tiles, so the word draw that follows uses the real generator.
        random.queueReversedDeal(c.tiles);
        z.SkillLevel = c.level;
        z.ChangeLevels();
        // The trace must be at least as long as the shuffle before the prefix is taken.
        ASSERT_GE(random.trace.size(), c.shuffle.size()) << "level " << c.level;
        // The shuffle's trace must match letter for letter at the start.
        EXPECT_EQ(random.trace.substr(0, c.shuffle.size()), c.shuffle) << "level " << c.level;
        // What follows is the new game's word draw alone.
        const QString rest = QString::fromStdString(random.trace.substr(c.shuffle.size()));
        // The remainder consists of reseed-and-draw units alone, with one or two draws each.
        EXPECT_TRUE(QRegularExpression("^(RD|RDD)+$").match(rest).hasMatch()) << rest.toStdString();
        for (int slot = 1; slot <= c.tiles; ++slot) {
            // Slot s holds n + 1 - s: for Beginner, slot 1 holds 24 and slot 24 holds 1.
            EXPECT_EQ(z.TileSlots[slot], c.tiles + 1 - slot) << "level " << c.level << " slot " << slot;
        }
    }
}

// Expert's trace, with the word draw stripped off, must end in a run of draws without a reseed.
TEST(ShuffleTest, ExpertSplitCountsDrawsPerSlotRange)
{
    // Slots 41..45 reseed before every draw, 46..62 never: count the reseeds that
    // fall between the entry of Scramble2 and that of Scramble3.
    TracingRandom random(99, [] { return std::uint64_t(5); });
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    program.start();
    random.trace.clear();
    program.zuno.SkillLevel = Level::Expert;
    // Only the Expert deal and its word draw are in the trace.
    program.zuno.ChangeLevels();
    // What comes before the new game's word draw.
    const std::string t = QString::fromStdString(random.trace).remove(QRegularExpression("(RDD)+$")).toStdString();
    // Slots 1..40: one reseed before each draw; the draws of dealt 46..62 and 63..72 carry none.
    const size_t lastR = t.rfind('R');
    EXPECT_EQ(t.find('R', lastR + 1), std::string::npos);
    // Ten draws at least: one per slot 63..72, more if any is redrawn.
    EXPECT_GE(t.size() - lastR - 1, 10u) << "dealt 63..72 draw at least ten times after Scramble3's reseed";
}

// A generator that keeps answering the same value for a while: the redraw loop
// has no limit and no fallback, it simply goes on until a free value comes.
class StuckRandom : public platform::Random {
public:
    // Seed 1 and a clock answering 1.
    StuckRandom() : Random(1, [] { return std::uint64_t(1); }) {}
    // The first 4999 draws all answer 0.0, so every slot after the first finds its value taken and
    // must draw again.
    float next() override
    {
        // Counted before the test, so draw 5000 and later go to the real generator.
        ++draws;
        return draws < 5000 ? 0.0f : Random::next();
    }
    int draws = 0;
};

// Start-up deals a whole board through the stuck run and still finishes.
TEST(ShuffleTest, ASlotIsRedrawnAsOftenAsItTakes)
{
    StuckRandom random;
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    program.start();
    // More than 5000 draws shows the deal kept redrawing past the stuck run.
    EXPECT_GT(random.draws, 5000);
    // The 40 dealt slots are still 1..40 exactly.
    EXPECT_TRUE(isPermutation(slotsOf(program.zuno, 40)));
}

// ---- The try ----

TEST_F(ZunoTest, FirstTileLocksTheBoardForTheDisplayPauseThenOpensItWithoutJudging)
{
    Zuno &z = zuno();
    // Opens the board so the click below is taken.
    z.Timer3.fire(); // the new game's first tick opens the board
    // Turning a tile is one try and counts at once.
    z.G[7]->click();
    EXPECT_EQ(z.TileStates[7], FaceUp);
    EXPECT_EQ(z.TilesInTry, 1);
    EXPECT_EQ(z.TryCount, 1);
    EXPECT_EQ(z.TurnedTile, 7);
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  1"));
    // All 40 tiles, the turned one too, are disabled during the pause.
    for (int i = 1; i <= 40; ++i) {
        EXPECT_FALSE(z.G[i]->isEnabled()) << i;
    }
    EXPECT_EQ(z.form->MousePointer(), 1);
    EXPECT_TRUE(z.Timer3.Enabled());
    // The pause lasts DisplayPause ms, 1825 at start-up.
    EXPECT_EQ(z.Timer3.Interval(), z.DisplayPause);
    EXPECT_TRUE(z.Timer3.running());

    // The end of the pause: one tile is not a pair, so nothing is judged.
    z.Timer3.fire();
    EXPECT_EQ(z.TileStates[7], FaceUp);
    EXPECT_EQ(z.TilesInTry, 1);
    // The turned tile stays disabled so it cannot be turned twice in one try.
    EXPECT_FALSE(z.G[7]->isEnabled());
    EXPECT_TRUE(z.G[8]->isEnabled());
    EXPECT_EQ(z.form->MousePointer(), 2);
    EXPECT_FALSE(z.Timer3.Enabled());
}

// The click turns the tile, but its picture waits for the next tick of the face timer.
TEST_F(ZunoTest, TheFaceShowsAtTheNextFaceTickNotAtTheClick)
{
    Zuno &z = zuno();
    z.G[9]->click();
    // Still the back right after the click.
    EXPECT_EQ(z.G[9]->picture(), z.list2(1));
    z.Timer2.fire();
    // Faces come from the first image list, not list2.
    EXPECT_EQ(z.G[9]->picture().list, &z.ImageList1);
    // Tile 9 belongs to pair 5 (tiles 9 and 10), whose first frame is 8 * 5 - 7 = 33.
    EXPECT_EQ(z.G[9]->picture().item, 33); // object 5, frame 1
}

// Tiles 3 and 4 are the two tiles of pair 2, so the second turn matches.
TEST_F(ZunoTest, AFoundPairIsClearedAndCounted)
{
    Zuno &z = zuno();
    turn(3);
    turn(4);
    EXPECT_EQ(z.TileStates[3], Cleared);
    EXPECT_EQ(z.TileStates[4], Cleared);
    EXPECT_EQ(z.TilesCleared, 2);
    // The reward is marked on the first tile of the pair.
    EXPECT_EQ(z.PairsRewarded[3], 1);
    EXPECT_EQ(z.MatchTuneRequests[3], 0);
    EXPECT_FALSE(z.G[3]->isEnabled());
    EXPECT_TRUE(z.G[5]->isEnabled());
    // Each tile turned is one try, so two turns make two.
    EXPECT_EQ(z.TryCount, 2);
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  2"));
}

// Tiles 1 and 5 belong to pairs 1 and 3, so the try is a miss.
TEST_F(ZunoTest, AMissTurnsBothTilesBackAndRestoresTheAnimationSpeed)
{
    Zuno &z = zuno();
    // Preset so the miss must clear it.
    z.PhrasesPlayed[1] = 1;
    turn(1);
    turn(5);
    EXPECT_EQ(z.TileStates[1], FaceDown);
    EXPECT_EQ(z.TileStates[5], FaceDown);
    EXPECT_EQ(z.G[1]->picture(), z.list2(1));
    EXPECT_EQ(z.G[5]->picture(), z.list2(1));
    EXPECT_TRUE(z.G[1]->isEnabled());
    EXPECT_EQ(z.AnimationInterval, 100); // -2 -2 +2 +2
    EXPECT_EQ(z.PhrasesPlayed[1], 0);
    EXPECT_EQ(z.TilesCleared, 0);
}

// Each turned tile speeds the animation by 2 ms down to a floor of 2; a miss slows it again.
TEST_F(ZunoTest, AnimationIntervalStopsAtTwoAndGrowsAgainAfterAMiss)
{
    Zuno &z = zuno();
    // Near the floor, so one turn reaches it.
    z.AnimationInterval = 4;
    turn(1);
    EXPECT_EQ(z.AnimationInterval, 2);
    // The face timer takes the new interval at once.
    EXPECT_EQ(z.Timer2.Interval(), 2);
    turn(5);
    EXPECT_EQ(z.AnimationInterval, 6); // 2, then the miss adds 2 for each of the two tiles
}

// Flags do not animate, so the face tick runs at 500 ms instead of AnimationInterval.
TEST_F(ZunoTest, StillObjectSetsRepaintEveryHalfSecond)
{
    Zuno &z = zuno();
    z.ObjectSet = Objects::FlagsOfTheWorld;
    z.G[1]->click();
    EXPECT_EQ(z.Timer2.Interval(), 500);
    // A still set leaves the animation interval untouched.
    EXPECT_EQ(z.AnimationInterval, 100);
    z.Timer2.fire();
    // Tile 1's flag is FlagItems[1] = 288 + 1 = 289.
    EXPECT_EQ(z.G[1]->picture().item, 289);
}

// first and second are the tiles turned; clearedAsWild says the try should clear both tiles as a
// wild-card try.
struct WildCase { int first, second; int16 wildsDisabled; bool clearedAsWild; const char *what; };

class WildCardTest : public ZunoTest, public ::testing::WithParamInterface<WildCase> {};

// Tiles 23 and 24 form pair 12, the wild pair; a wild tile clears whatever it was turned with
// while wild cards are on.
TEST_P(WildCardTest, AWildCardClearsWhatWasTurnedWithIt)
{
    const WildCase &c = GetParam();
    Zuno &z = zuno();
    // Set directly, before the try starts.
    z.WildsDisabled = c.wildsDisabled;
    turn(c.first);
    turn(c.second);
    // True when the try ended with both tiles cleared, whether by a wild card or by an ordinary
    // pair.
    const bool bothCleared = z.TileStates[c.first] == Cleared && z.TileStates[c.second] == Cleared;
    // Expected cleared as wild, or as an ordinary pair when the two tiles are partners.
    EXPECT_EQ(bothCleared, c.clearedAsWild || partner(c.first) == c.second) << c.what;
    // Expects WildTurned left at 1 only with wild cards off.
    EXPECT_EQ(z.WildTurned, c.wildsDisabled ? 1 : 0) << c.what;
    if (c.clearedAsWild) {
        // A wild-card try removes tiles without counting them as a found pair.
        EXPECT_EQ(z.TilesCleared, 0) << "a wild-card try clears no pair: " << c.what;
        EXPECT_EQ(z.PairsRewarded[1], 0) << c.what;
    }
}

// Covers a wild tile first, second, both, and the same tiles with wild cards off.
INSTANTIATE_TEST_SUITE_P(
    Tries, WildCardTest,
    ::testing::Values(WildCase{23, 1, 0, true, "wild tile first"}, WildCase{2, 24, 0, true, "wild tile second"},
                      WildCase{23, 24, 0, true, "both wild tiles"},
                      WildCase{23, 24, 1, false, "wild cards off: an ordinary pair"},
                      WildCase{23, 1, 1, false, "wild cards off: a miss"}));

// With wild cards off, tiles 23 and 24 are counted and rewarded like any pair.
TEST_F(ZunoTest, WildCardsOffMakePairTwelveAnOrdinaryRewardedPair)
{
    Zuno &z = zuno();
    z.WildsDisabled = 1;
    turn(23);
    turn(24);
    EXPECT_EQ(z.TilesCleared, 2);
    EXPECT_EQ(z.PairsRewarded[23], 1);
}

// Tile 1 is cleared with wild tile 23, so its partner tile 2 can never be matched afterwards.
TEST_F(ZunoTest, TheTileOfAWildTryLosesItsPartnerForGood)
{
    Zuno &z = zuno();
    turn(1);
    turn(23);
    turn(2);
    // Tile 5 is not tile 2's partner, so the try misses and tile 2 turns back.
    turn(5);
    EXPECT_EQ(z.TileStates[1], Cleared);
    EXPECT_EQ(z.TileStates[2], FaceDown) << "the partner of a wild-cleared tile cannot be matched";
}

// Checks that the display-pause tick is ignored while a won game or an end display holds the
// board, in two rounds.
TEST_F(ZunoTest, TheDisplayPauseTickDoesNothingWhileTheGameIsWonOrTheEndDisplayRuns)
{
    Zuno &z = zuno();
    // Each lambda sets one of the two locks.
    for (auto lock : {+[](Zuno &w) { w.GuessVerdict = Verdict::WordGuessed; }, +[](Zuno &w) { w.Timer1.setEnabled(true); }}) {
        // A fresh game per round so the first round's lock does not carry over.
        z.ChangeLevels();
        z.G[1]->click();
        // Disabled by hand so the enabled state below shows only what the tick does.
        z.G[1]->setEnabled(false);
        lock(z);
        // Had the tick run normally it would have opened the board and stopped itself.
        z.Timer3.fire();
        EXPECT_FALSE(z.G[2]->isEnabled());
        EXPECT_TRUE(z.Timer3.Enabled()) << "the timer keeps running";
        // Turns off the end display so the next round's new game starts from a clean state.
        z.Timer1.setEnabled(false);
    }
}

// Hovering over a face-down tile shows the lit back list2(2); moving on restores the previous
// tile's back.
TEST_F(ZunoTest, TheBackUnderThePointerIsLit)
{
    Zuno &z = zuno();
    // Opens the board first.
    z.Timer3.fire();
    z.G[5]->mouseOver();
    EXPECT_EQ(z.G[5]->picture(), z.list2(2));
    EXPECT_EQ(z.HighlightedTile, 5);
    z.G[6]->mouseOver();
    // Only one tile is lit at a time.
    EXPECT_EQ(z.G[5]->picture(), z.list2(1));
    EXPECT_EQ(z.G[6]->picture(), z.list2(2));

    // A tile that is not face down is never lit.
    z.TileStates[7] = FaceUp;
    z.G[7]->mouseOver();
    // The lit tile is still 6, so tile 7 was skipped.
    EXPECT_EQ(z.HighlightedTile, 6);

    // Moving back onto the lit tile repaints nothing, even after a new game painted it back.
    z.ChangeLevels();
    z.G[6]->mouseOver();
    // With HighlightedTile still 6, the hover changes nothing and the tile keeps the plain back.
    EXPECT_EQ(z.G[6]->picture(), z.list2(1));
}

// At 32767 another try leaves the count where it is rather than wrapping.
TEST_F(ZunoTest, CountersStopAtTheTopOfTheirRange)
{
    Zuno &z = zuno();
    z.TryCount = INT16_MAX;
    z.G[1]->click();
    EXPECT_EQ(z.TryCount, INT16_MAX);
    // Two blanks before the number: the literal's own and the number's leading blank.
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  32767"));
}

// The screenshot must show every tile's back and the red frame around the board.
TEST_F(ZunoTest, StartUpScreenshotShowsTheBoardOfTileBacks)
{
    Zuno &z = zuno();
    const QImage shot = screenshot(QStringLiteral("start-up"));
    for (int i = 1; i <= z.TileCount; ++i) {
        // Stops at once if the model says a tile is not on its back.
        ASSERT_EQ(z.G[i]->picture(), z.list2(BoardPictures::TileBack));
        EXPECT_TRUE(shotShowsTile(shot, i)) << "tile " << i << " is drawn with its back";
    }
    // The red frame shows around the board, left of the first column.
    const QPoint frame = z.form->mapTo(&z, platform::pixelRect(z.Surround->Left() + 60, z.Surround->Top() + 600, 15, 15).topLeft());
    // The pixel must be pure red.
    EXPECT_EQ(QColor(shot.pixel(frame)), QColor(255, 0, 0));
}

// Clicking a disabled tile or a disabled menu item must leave the game as it stands.
TEST_F(ZunoTest, DisabledControlsTakeNoClick)
{
    // A test clicks as a player does: a disabled tile or menu item does nothing.
    Zuno &z = zuno();
    z.Timer3.fire();
    // The first tile locks the board.
    z.G[1]->click();
    ASSERT_FALSE(z.G[3]->isEnabled());
    // Tile 3 is disabled during the pause.
    z.G[3]->click();
    EXPECT_EQ(z.TileStates[3], FaceDown);
    EXPECT_EQ(z.TryCount, 1);
    // User Word stays disabled in a one-player game.
    ASSERT_FALSE(z.mnuUserWord->Enabled());
    const int16 games = z.GamesStarted;
    // A click on a disabled item must not start a game or ask anything.
    z.mnuUserWord->click();
    EXPECT_EQ(z.GamesStarted, games);
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

// Items only become checkable when checked, so an unchecked item has no empty box.
TEST_F(ZunoTest, OnlyCheckedMenuItemsShowACheckBox)
{
    // A checkable item shows an empty box even when unchecked.
    Zuno &z = zuno();
    // The default level and a few never-checked items.
    for (platform::MenuItem *item : {z.mnu4X10.get(), z.mnu3X8.get(), z.mnuNewGame.get(), z.MnuAbout.get()}) {
        EXPECT_EQ(item->qAction().isCheckable(), item->Checked()) << item->Caption().toStdString();
    }
    // Choosing Beginner moves both the check mark and the checkability.
    z.mnu3X8->click();
    EXPECT_TRUE(z.mnu3X8->qAction().isCheckable());
    EXPECT_FALSE(z.mnu4X10->qAction().isCheckable());
}

// ---- Tile faces ----

TEST_F(ZunoTest, PictureTablesGiveBothTilesOfAPairTheSameItems)
{
    // Both tiles of each pair share every picture item.
    const Zuno &z = zuno();
    // 36 pairs; pair k owns tiles 2k - 1 and 2k.
    for (int k = 1; k <= 36; ++k) {
        for (int tile : {2 * k - 1, 2 * k}) {
            // Pair 7 (tiles 13 and 14) animates from 49 to 56, shows flag 295, number 332 and card
            // 368.
            EXPECT_EQ(z.FirstFrames[tile], 8 * k - 7) << tile;
            EXPECT_EQ(z.LastFrames[tile], 8 * k) << tile;
            EXPECT_EQ(z.FlagItems[tile], 288 + k) << tile;
            EXPECT_EQ(z.NumberItems[tile], 325 + k) << tile;
            EXPECT_EQ(z.CardItems[tile], 361 + k) << tile;
        }
    }
}

// item is the base of the set's pictures, so pair k shows item + k; the colour sets use 0.
struct FaceCase { int16 set; int item; const char *name; };

// Window fixture with one FaceCase per instance.
class FaceTest : public ZunoTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceTest, ARevealedTileShowsItsFaceAndAFaceDownTileKeepsItsBack)
{
    // The set under test.
    const FaceCase &c = GetParam();
    Zuno &z = zuno();
    z.ObjectSet = c.set;
    // Tile 13 is the first tile of pair 7.
    z.TileStates[13] = FaceUp;  // pair 7
    // Tile 20 is the second tile of pair 10; a cleared tile still shows its face.
    z.TileStates[20] = Cleared; // pair 10
    z.Timer2.fire();
    // Flags: 288 + 7 = 295 and 288 + 10 = 298.
    const int pair7 = c.item + 7, pair10 = c.item + 10;
    // Every tile of a colour set shows item 325, whatever its pair.
    EXPECT_EQ(z.G[13]->picture().item, c.set >= Objects::ColorsFixed ? 325 : pair7);
    EXPECT_EQ(z.G[20]->picture().item, c.set >= Objects::ColorsFixed ? 325 : pair10);
    // Tile 14 is face down, so its back stays.
    EXPECT_EQ(z.G[14]->picture(), z.list2(1)) << "face down: the back, whatever the set";
}

// The name becomes the instance's suffix.
INSTANTIATE_TEST_SUITE_P(Sets, FaceTest,
                         ::testing::Values(FaceCase{Objects::FlagsOfTheWorld, 288, "flags"},
                                           FaceCase{Objects::Numbers, 325, "numbers"},
                                           FaceCase{Objects::PlayingCards, 361, "cards"},
                                           FaceCase{Objects::ColorsFixed, 0, "fixed_colours"},
                                           FaceCase{Objects::ColorsRandomized, 0, "random_colours"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Tile 1 animates alone through its eight frames and keeps its frame counter across a new game.
TEST_F(ZunoTest, EachTileAnimatesOnItsOwnFramesAcrossTriesAndGames)
{
    Zuno &z = zuno();
    // Set directly so only the face ticks act on it.
    z.TileStates[1] = FaceUp;
    for (int tick = 0; tick < 10; ++tick)
        z.Timer2.fire();
    // Ten ticks: frames 1..8, then 1 and 2 again; the partner has not moved.
    EXPECT_EQ(z.G[1]->picture().item, 2);
    // The next frame to show is 3.
    EXPECT_EQ(z.CurrentFrames[1], 3);
    // Tile 2, pair 1's other tile, is still at its first frame.
    EXPECT_EQ(z.CurrentFrames[2], 1);
    // A new game keeps where each tile's animation stands.
    z.ChangeLevels();
    EXPECT_EQ(z.CurrentFrames[1], 3);
    z.TileStates[1] = FaceUp;
    z.Timer2.fire();
    // The next tick continues from 3 instead of starting over at 1.
    EXPECT_EQ(z.G[1]->picture().item, 3);
}

// A face tick only updates tiles of the current board.
TEST_F(ZunoTest, AFaceTickSkipsTilesBeyondTheBoard)
{
    Zuno &z = zuno();
    // Tile 60 belongs to pair 30, whose first frame is 8 * 30 - 7 = 233.
    z.TileStates[60] = FaceUp; // not on the Intermediate board
    z.Timer2.fire();
    // Unchanged, since the tick stops at TileCount.
    EXPECT_EQ(z.CurrentFrames[60], z.FirstFrames[60]);
}

// Fixed colours paint every one of the 72 tiles; random colours give each pair one colour of its
// own.
TEST_F(ZunoTest, ColourSetsPaintAllSeventyTwoTiles)
{
    Zuno &z = zuno();
    // A small board, to show that tiles beyond it are painted too.
    z.Level1();
    // Fixed colours: pair 1 blue, pair 18 (tile 36) black.
    z.Option6();
    EXPECT_EQ(z.G[1]->BackColor(), QColor(0, 0, 255));
    EXPECT_EQ(z.G[2]->BackColor(), QColor(0, 0, 255));
    EXPECT_EQ(z.G[36]->BackColor(), QColor(0, 0, 0));
    EXPECT_EQ(z.G[72]->BackColor(), QColor(220, 165, 0)) << "tiles beyond the Beginner board are coloured too";

    // Random colours.
    z.Option7();
    std::set<QRgb> colours;
    for (int k = 1; k <= 36; ++k) {
        // Both tiles of a pair share their colour.
        EXPECT_EQ(z.G[2 * k - 1]->BackColor(), z.G[2 * k]->BackColor()) << "pair " << k;
        colours.insert(z.G[2 * k]->BackColor().rgb());
        for (int part : {1, 2, 3}) {
            // Each of the three components is at least 1.
            EXPECT_GE(z.ColorComponents[part], 1);
        }
    }
    // More than 30 distinct colours among 36 pairs.
    EXPECT_GT(colours.size(), 30u) << "random colours differ from pair to pair";

    // Chosen again while active: nothing at all, the old colours stay.
    const QColor before = z.G[5]->BackColor();
    // Choosing the active set again does nothing.
    z.Option7();
    EXPECT_EQ(z.G[5]->BackColor(), before);
    // Another set leaves the colours; random colours chosen again draw new ones.
    z.Option2();
    EXPECT_EQ(z.G[5]->BackColor(), before);
    // Random colours chosen again, after another set, draw fresh colours.
    z.Option7();
    EXPECT_NE(z.G[5]->BackColor(), before);
}

// ---- Skill levels and object sets ----

TEST_F(ZunoTest, LevelChoicesPressTheirPictureCheckTheirItemAndDealANewBoard)
{
    // Chosen as a player chooses: once by the menu items, once by the toolbar
    // pictures, so that an item or picture wired to the wrong level fails.
    Zuno &z = zuno();
    // The menu item, its toolbar picture, the level, the three level pictures' expected items and
    // the tile count.
    struct Case { platform::MenuItem *item; platform::PictureBox *picture; int16 level; int pics[3]; int tiles; };
    // Each level box has an unpressed and a pressed item: 3/4, 5/6 and 7/8; only the chosen
    // level's box shows its pressed item.
    const Case cases[] = {{z.mnu3X8.get(), z.Pic3x8, Level::Beginner, {4, 5, 7}, 24},
                          {z.mnu5X12.get(), z.pic6x12, Level::Expert, {3, 5, 8}, 72},
                          {z.mnu4X10.get(), z.pic4x10, Level::Intermediate, {3, 6, 7}, 40}};
    // A non-default set and wild-card state, to show that a level choice leaves both alone.
    z.ObjectSet = Objects::Numbers;
    z.WildsDisabled = 1;
    // The first pass chooses by menu, the second by toolbar, in the same order of levels.
    for (bool byMenu : {true, false})
    for (const Case &c : cases) {
        if (byMenu)
            c.item->click();
        else
            c.picture->click();
        // Whichever way it was chosen, the level's menu item must be the one checked.
        const platform::MenuItem *checked = c.item;
        EXPECT_EQ(z.SkillLevel, c.level);
        EXPECT_EQ(z.TileCount, c.tiles);
        EXPECT_EQ(z.Pic3x8->picture(), z.list2(c.pics[0]));
        EXPECT_EQ(z.pic4x10->picture(), z.list2(c.pics[1]));
        EXPECT_EQ(z.pic6x12->picture(), z.list2(c.pics[2]));
        for (auto *item : {z.mnu3X8.get(), z.mnu4X10.get(), z.mnu5X12.get()}) {
            EXPECT_EQ(item->Checked(), item == checked) << item->Caption().toStdString();
        }
        EXPECT_EQ(z.ObjectSet, Objects::Numbers) << "a level choice leaves the object set alone";
        EXPECT_EQ(z.WildsDisabled, 1);
    }
}

TEST_F(ZunoTest, SetChoicesShowThemselvesAndSwitchWildCards)
{
    // Once by the menu items, once by the toolbar pictures (the random colours have none).
    Zuno &z = zuno();
    // The set's menu item, its toolbar picture (none for random colours), the set, its wild-card
    // state and the five set pictures' items.
    struct Case { platform::MenuItem *checked; platform::PictureBox *picture; int16 set; int16 wilds; int pics[5]; };
    // Each set box has an unpressed and a pressed item: picMov 11/12, PicFlag 13/14, PicNums
    // 19/20, PicCards 15/16, Piccols 17/18; random colours press Piccols too.
    const Case cases[] = {
        {z.mnuFlags.get(), z.PicFlag, Objects::FlagsOfTheWorld, 1, {11, 14, 20, 15, 17}},
        {z.mnuNumbers.get(), z.PicNums, Objects::Numbers, 1, {11, 13, 19, 15, 17}},
        {z.mnuPlayCards.get(), z.PicCards, Objects::PlayingCards, 1, {11, 13, 20, 16, 17}},
        {z.mnuColors.get(), z.Piccols, Objects::ColorsFixed, 1, {11, 13, 20, 15, 18}},
        {z.mnuColors2.get(), nullptr, Objects::ColorsRandomized, 1, {11, 13, 20, 15, 18}},
        {z.MnuAnything.get(), z.picMov, Objects::AnythingThatMoves, 0, {12, 13, 20, 15, 17}}};
    // Menu pass first, then toolbar.
    for (bool byMenu : {true, false})
    for (const Case &c : cases) {
        // Random colours can only be chosen from the menu.
        if (!byMenu && !c.picture)
            continue;
        // Read before each choice, so each choice must count exactly one game.
        const int games = z.GamesStarted;
        if (byMenu)
            c.checked->click();
        else
            c.picture->click();
        EXPECT_EQ(z.ObjectSet, c.set);
        // All sets but the animated objects switch the wild cards off.
        EXPECT_EQ(z.WildsDisabled, c.wilds);
        EXPECT_EQ(z.GamesStarted, games + 1) << "a new game starts";
        // The set pictures in the order of the case's pics.
        platform::PictureBox *boxes[] = {z.picMov, z.PicFlag, z.PicNums, z.PicCards, z.Piccols};
        for (int b = 0; b < 5; ++b) {
            EXPECT_EQ(boxes[b]->picture(), z.list2(c.pics[b])) << "set " << c.set << " box " << b;
        }
        for (auto *item : {z.MnuAnything.get(), z.mnuFlags.get(), z.mnuNumbers.get(), z.mnuPlayCards.get(),
                           z.mnuColors.get(), z.mnuColors2.get()})
            EXPECT_EQ(item->Checked(), item == c.checked) << item->Caption().toStdString();
    }
}

// Choosing the level, the set or the picture already active must neither start a game nor play a
// tune.
TEST_F(ZunoTest, ChoosingWhatIsActiveDoesNothing)
{
    Zuno &z = zuno();
    // Starts a try so that a new game would show in tile 3's state.
    z.G[3]->click();
    clearSequencerLog();
    const int games = z.GamesStarted;
    // Intermediate and the animated objects are already active.
    z.mnu4X10->click();
    z.pic4x10->click();
    z.MnuAnything->click();
    z.picMov->click();
    EXPECT_EQ(z.GamesStarted, games);
    EXPECT_EQ(z.TileStates[3], FaceUp) << "the game in progress goes on";
    EXPECT_TRUE(sequencerLog().isEmpty()) << "no tune plays";
    EXPECT_TRUE(z.mnu4X10->Checked()) << "the menu's own toggle does not take the check mark off";
}

// In random colours, the colour picture switches to fixed colours.
TEST_F(ZunoTest, TheColourPictureSwitchesRandomColoursToFixedOnes)
{
    Zuno &z = zuno();
    z.mnuColors2->click();
    EXPECT_EQ(z.Piccols->picture(), z.list2(18));
    z.Piccols->click();
    EXPECT_EQ(z.ObjectSet, Objects::ColorsFixed);
    // The fixed colour of tile 1 is blue.
    EXPECT_EQ(z.G[1]->BackColor(), QColor(0, 0, 255));
}

// Reveals the whole board in each set and checks the screenshot shows faces.
TEST_F(ZunoTest, RevealedBoardScreenshotsOfEveryObjectSet)
{
    Zuno &z = zuno();
    // A member function that chooses the set, and the screenshot's name.
    struct Shot { void (Zuno::*choose)(); const char *name; };
    const Shot shots[] = {{&Zuno::Option2, "faces-flags"}, {&Zuno::Option3, "faces-numbers"},
                          {&Zuno::Option5, "faces-cards"}, {&Zuno::Option6, "faces-fixed-colours"},
                          {&Zuno::Option7, "faces-random-colours"}, {&Zuno::Option1, "faces-animated"}};
    // The animated objects come last, so the window ends in the default set.
    for (const Shot &s : shots) {
        (z.*s.choose)();
        // All tiles of the board are set face up directly.
        for (int i = 1; i <= z.TileCount; ++i)
            z.TileStates[i] = FaceUp;
        // Three face ticks paint the faces.
        for (int tick = 0; tick < 3; ++tick)
            z.Timer2.fire();
        const QImage shot = screenshot(QString::fromLatin1(s.name));
        // Colour sets are the two at or above ColorsFixed.
        const bool colours = z.ObjectSet >= Objects::ColorsFixed;
        for (int i = 1; i <= z.TileCount; ++i) {
            EXPECT_NE(z.G[i]->picture(), z.list2(BoardPictures::TileBack)) << s.name << " tile " << i;
            if (colours) {
                // A colour tile must have its own BackColor rather than grey 192, 192, 192.
                EXPECT_NE(z.G[i]->BackColor(), QColor(192, 192, 192)) << s.name << " tile " << i << " has its colour";
            }
            EXPECT_TRUE(shotShowsTile(shot, i)) << s.name << ": tile " << i << " shows its face";
        }
    }
}

// ---- Players and turns ----

namespace {

using platform::MenuItem;
using platform::PictureBox;
using platform::MsgBoxResult::No;
using platform::MsgBoxResult::Yes;

// The prompts in the form the scripted dialogs record them: the kind, the text, then the title,
// with a message box's style number between.
const QString AskName1 = QStringLiteral("InputBox|Please enter your name;|PLAYER 1");
const QString AskName2 = QStringLiteral("InputBox|Please enter your name;|PLAYER 2");
const QString AskWordSource = QStringLiteral("MsgBox|Use computer generated words?|36|ZUNO!");

} // namespace

// Adds a two-player choice with scripted answers and a check of every mark that shows one player
// or two.
class PlayersTest : public ZunoTest {
protected:
    // Two players chosen through the window, with the answers to the prompts.
    void chooseTwoPlayers(const std::function<void()> &click, std::deque<QString> typed, int computerWords = Yes)
    {
        // Names are answered in order from this queue, and typed words after them if asked.
        dialogs.typed = std::move(typed);
        // The answer to the computer-words question.
        dialogs.pressed = {computerWords};
        // Only the prompts of this choice will be in the record.
        dialogs.asked.clear();
        click();
    }
    // Ann and Bob with computer words, chosen from the menu.
    void chooseTwoPlayers() { chooseTwoPlayers([this] { zuno().mnu2Player->click(); }, {"ann", "bob"}); }
    // Whether the window shows the marks of one player or of two.
    void expectPlayerMarks(bool two, const char *when)
    {
        Zuno &z = zuno();
        // Pic1player shows 22 when one player is chosen and 21 otherwise; pic2player shows 24 when
        // chosen and 23 otherwise.
        EXPECT_EQ(z.Pic1player->picture(), z.list2(two ? 21 : 22)) << when;
        EXPECT_EQ(z.pic2player->picture(), z.list2(two ? 24 : 23)) << when;
        EXPECT_EQ(z.mnu1Player->Checked(), !two) << when;
        EXPECT_EQ(z.mnu2Player->Checked(), two) << when;
        EXPECT_EQ(z.lblplayer1->Visible(), two) << when;
        EXPECT_EQ(z.lblplayer2->Visible(), two) << when;
        EXPECT_EQ(z.Shpplay1->Visible(), two) << when;
        // Player 1 begins each game, so the second player's marker is never up right after the
        // choice.
        EXPECT_FALSE(z.shpplay2->Visible()) << when;
    }
};

// Two players named through the prompts from each place, and back to one player.
TEST_F(PlayersTest, TwoPlayersFromTheMenuOrTheToolbarAreNamedAndStartANewGame)
{
    Zuno &z = zuno();
    struct Way { const char *what; std::function<void()> toTwo, toOne; };
    // The menu, then the toolbar; each way goes to two players and back.
    const Way ways[] = {{"menu", [&z] { z.mnu2Player->click(); }, [&z] { z.mnu1Player->click(); }},
                        {"toolbar", [&z] { z.pic2player->click(); }, [&z] { z.Pic1player->click(); }}};
    for (const Way &w : ways) {
        // Preset so the choice must reset it.
        z.Player1Wins = 4;
        const int games = z.GamesStarted;
        chooseTwoPlayers(w.toTwo, {"ann smith", "bob"});
        // Two name prompts, then the word-source question, in that order.
        EXPECT_EQ(dialogs.asked, QStringList({AskName1, AskName2, AskWordSource})) << w.what;
        EXPECT_EQ(z.IsTwoPlayer, 1) << w.what;
        EXPECT_EQ(z.GamesStarted, games + 1) << w.what;
        // Names are kept in proper case and padded to ten characters.
        EXPECT_EQ(z.Player1Name, QStringLiteral("Ann Smith ")) << w.what;
        EXPECT_EQ(z.Player2Name, QStringLiteral("Bob       ")) << w.what;
        EXPECT_EQ(z.Player1Wins, 0) << w.what << ": the wins count from this choice";
        EXPECT_EQ(z.WordSource, Source::ComputerWords) << w.what;
        EXPECT_FALSE(z.Player1Word.isEmpty()) << w.what;
        EXPECT_FALSE(z.Player2Word.isEmpty()) << w.what;
        // Player 1's word is behind the board at the start.
        EXPECT_EQ(z.txtWord->Text(), z.Player1Word) << w.what << ": player 1 begins";
        expectPlayerMarks(true, w.what);
        EXPECT_FALSE(z.lblTries->Visible()) << w.what;
        EXPECT_TRUE(z.mnuUserWord->Enabled()) << w.what;
        // Ten-character name, then the count and the wins each after their padding: "Ann Smith
        // 0      0".
        EXPECT_EQ(z.lblplayer1->Caption(), QStringLiteral("Ann Smith    0      0")) << w.what;
        EXPECT_EQ(z.lblplayer2->Caption(), QStringLiteral("Bob          0      0")) << w.what;

        // Back to one player: another new game.
        w.toOne();
        EXPECT_EQ(z.IsTwoPlayer, 0) << w.what;
        EXPECT_EQ(z.GamesStarted, games + 2) << w.what;
        expectPlayerMarks(false, w.what);
        EXPECT_TRUE(z.lblTries->Visible()) << w.what;
        // User Word is only for two players.
        EXPECT_FALSE(z.mnuUserWord->Enabled()) << w.what;
        EXPECT_FALSE(z.mnuUserWord->Checked()) << w.what;
        EXPECT_TRUE(z.mnuComputerWord->Checked()) << w.what;
        // The one-player word is behind the board again.
        EXPECT_EQ(z.txtWord->Text(), z.HiddenWord) << w.what;
    }
}

// The prompts as a player meets them: real boxes over the window, answered
// by typing and Enter, and the question by its Yes button.
TEST(PlayersOnTheDesktopTest, TheNamePromptsAndTheWordQuestionAreRealBoxes)
{
    // Real Qt dialogs instead of scripted ones, while the rest of the services stay scripted.
    platform::QtDialogs boxes;
    ScriptedServices outside;
    // The scripted services' generator, windows, data folder and help, with the real dialogs.
    Services services{nullptr,          boxes,       outside.random, outside.windows, QDir::current(),
                      outside.dataFolder.path(), outside.help, {}};
    Program program(services);
    program.start();
    Zuno &z = program.zuno;

    std::deque<QString> answers = {QStringLiteral("ann lee"), QStringLiteral("bob")};
    QStringList titles;
    bool questionAnswered = false;
    // Handles each modal box in turn; it returns true once the question has been answered and
    // false while names are still being typed.
    const ModalDriver driver("the two name prompts and the question", [&](QWidget *box) {
        if (questionAnswered)
            return true;
        // The question is a message box; the name prompts are not.
        if (auto *question = qobject_cast<QMessageBox *>(box)) {
            titles << question->windowTitle() + '|' + question->text();
            questionAnswered = true;
            // Yes chooses computer words.
            question->button(QMessageBox::Yes)->click();
            return true;
        }
        // A name prompt: its line edit gets the next name and Return, as a player types and
        // presses Enter.
        if (box && !answers.empty()) {
            titles << box->windowTitle();
            auto *edit = box->findChild<QLineEdit *>();
            edit->setText(answers.front());
            answers.pop_front();
            // A Return key press sent straight to the line edit.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
        }
        return false;
    });
    z.mnu2Player->click();
    EXPECT_TRUE(questionAnswered);
    // The two prompts by title, then the question by title and text.
    EXPECT_EQ(titles, QStringList({"PLAYER 1", "PLAYER 2", "ZUNO!|Use computer generated words?"}));
    EXPECT_EQ(z.IsTwoPlayer, 1);
    EXPECT_EQ(z.Player1Name, QStringLiteral("Ann Lee   "));
    EXPECT_EQ(z.Player2Name, QStringLiteral("Bob       "));
    EXPECT_EQ(z.WordSource, Source::ComputerWords);
}

// Names are stored as their first ten characters, each word's first letter capitalised and the
// rest lowered, padded with blanks.
TEST_F(PlayersTest, NamesAreCutToTenLettersInProperCase)
{
    struct Case { const char *typed, *stored; };
    // A hyphen or apostrophe does not start a new word: "jean-luc" gives "Jean-luc" and "o'BRIEN"
    // gives "O'brien"; leading blanks are kept and count towards the ten.
    const Case cases[] = {{"ann smith", "Ann Smith "},  {"bob", "Bob       "},
                          {"MAXIMILIANUS", "Maximilian"}, {"jean-luc picard", "Jean-luc P"},
                          {"  eve", "  Eve     "},     {"o'BRIEN", "O'brien   "},
                          // Cut between characters, never inside an emoji.
                          {"abcdefghi\U0001F600xyz", "Abcdefghi\U0001F600"}, {"\U0001F600 ann", "\U0001F600 Ann     "}};
    Zuno &z = zuno();
    for (const Case &c : cases) {
        // The same text for both names.
        chooseTwoPlayers([&z] { z.mnu2Player->click(); }, {c.typed, c.typed});
        EXPECT_EQ(z.Player1Name, QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(z.Player2Name, QString::fromUtf8(c.stored)) << c.typed;
        // Back to one player, so the next case asks the names again.
        z.mnu1Player->click();
    }
}

// An empty name (Cancel, or nothing but blanks) gives up the two-player game:
// no further question, and the game in progress goes on in its own mode.
TEST_F(PlayersTest, AnEmptyNameGivesUpTheTwoPlayerGame)
{
    // typed is what the name prompts receive; asked is how many prompts appear before the choice
    // is given up.
    struct Case { const char *what; std::deque<QString> typed; int asked; };
    const Case cases[] = {{"player 1 cancels", {""}, 1},
                          {"player 1 types blanks", {"   "}, 1},
                          {"player 2 cancels", {"ann", ""}, 2}};
    Zuno &z = zuno();
    // No Tunes is chosen first, so a new game's tune and any change of mode would show.
    z.mnuNoTunes->click();
    for (const Case &c : cases) {
        // A try in progress, to show that it goes on.
        z.G[5]->click();
        const int games = z.GamesStarted;
        clearSequencerLog();
        chooseTwoPlayers([&z] { z.pic2player->click(); }, c.typed);
        // Giving up at player 1 asks one prompt; giving up at player 2 asks two, and the question
        // never comes.
        EXPECT_EQ(dialogs.asked.size(), c.asked) << c.what;
        EXPECT_EQ(z.IsTwoPlayer, 0) << c.what;
        EXPECT_EQ(z.GamesStarted, games) << c.what << ": no new game";
        EXPECT_TRUE(sequencerLog().isEmpty()) << c.what;
        EXPECT_EQ(z.TileStates[5], FaceUp) << c.what << ": the try goes on";
        EXPECT_EQ(z.TunesOff(), 1) << c.what << ": the tune mode stays";
        EXPECT_TRUE(z.mnuNoTunes->Checked()) << c.what;
        expectPlayerMarks(false, c.what);
        EXPECT_TRUE(z.lblTries->Visible()) << c.what;
        EXPECT_FALSE(z.mnuUserWord->Enabled()) << c.what;
        // Ends the display pause the click opened, so the next case starts from an open board.
        z.Timer3.fire();
    }
}

// Choosing the player count already in play must neither ask nor start a game.
TEST_F(PlayersTest, ChoosingTheNumberOfPlayersAlreadyPlayingDoesNothing)
{
    Zuno &z = zuno();
    struct Case { const char *what; std::function<void()> before; PictureBox *picture; MenuItem *item; };
    // The timed game is a one-player game, so one player counts as already chosen there too.
    const Case cases[] = {
        {"one player", [] {}, z.Pic1player, z.mnu1Player.get()},
        {"timed game", [&z] { z.mnucontinuous->click(); }, z.Pic1player, z.mnu1Player.get()},
        {"two players", [this] { chooseTwoPlayers(); }, z.pic2player, z.mnu2Player.get()}};
    for (const Case &c : cases) {
        c.before();
        // A try in progress, which must go on.
        z.G[7]->click();
        const int games = z.GamesStarted;
        dialogs.asked.clear();
        // The picture and then the menu item, both for the active count.
        c.picture->click();
        c.item->click();
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.what;
        EXPECT_EQ(z.GamesStarted, games) << c.what;
        EXPECT_EQ(z.TileStates[7], FaceUp) << c.what;
        EXPECT_TRUE(c.item->Checked()) << c.what;
        // Ends the display pause before the next case.
        z.Timer3.fire();
    }
}

// A miss passes the turn, its marker and its word to the other player; a found pair keeps them.
TEST_F(PlayersTest, AMissPassesTheTurnWithItsFrameAndWordAndAFoundPairKeepsIt)
{
    Zuno &z = zuno();
    chooseTwoPlayers();
    // The guess strip a found pair opens is answered with nothing.
    guessStrip.typed = {std::nullopt};
    struct Step { int first, second; int16 onTurn; const char *line1, *line2; };
    // Tiles 1/3, 5/7 and 11/13 miss; 9/10 is pair 5. Each try adds 2 to its player's first number:
    // Ann's three tries give 6, Bob's one gives 2.
    const Step steps[] = {
        {1, 3, Players::SecondPlayer, "Ann          2       0", "Bob          0       0"},
        {5, 7, Players::FirstPlayer, "Ann          2       0", "Bob          2       0"},
        {9, 10, Players::FirstPlayer, "Ann          4       0", "Bob          2       0"},
        {11, 13, Players::SecondPlayer, "Ann          6       0", "Bob          2       0"},
    };
    for (const Step &s : steps) {
        turn(s.first);
        // Before the second tile the marker still shows whose turn it is.
        EXPECT_TRUE(z.Shpplay1->Visible() == (z.CurrentPlayer == Players::FirstPlayer));
        turn(s.second);
        const bool second = s.onTurn == Players::SecondPlayer;
        EXPECT_EQ(z.CurrentPlayer, s.onTurn) << "after " << s.first << "," << s.second;
        EXPECT_EQ(z.Shpplay1->Visible(), !second) << "after " << s.first << "," << s.second;
        EXPECT_EQ(z.shpplay2->Visible(), second) << "after " << s.first << "," << s.second;
        // The word behind the board belongs to the player now on turn.
        EXPECT_EQ(z.txtWord->Text(), second ? z.Player2Word : z.Player1Word) << "after " << s.first;
        // Six blanks before the wins once play has begun.
        EXPECT_EQ(z.lblplayer1->Caption(), QString::fromLatin1(s.line1));
        EXPECT_EQ(z.lblplayer2->Caption(), QString::fromLatin1(s.line2));
    }
    // The shared try counter stays hidden.
    EXPECT_FALSE(z.lblTries->Visible()) << "one counter per player, no shared one";
}

// Choosing two players puts back short tunes and the untimed pauses, whatever the mode before.
TEST_F(PlayersTest, TwoPlayersPlayWithShortTunesAndWildCardsWhateverTheModeBefore)
{
    Zuno &z = zuno();
    struct Case { const char *what; std::function<void()> before; int16 wilds; };
    // The last case chooses flags first, which keeps the wild cards off.
    const Case cases[] = {
        {"from No Tunes", [&z] { z.mnuNoTunes->click(); }, 0},
        {"from the timed game", [&z] { z.mnucontinuous->click(); }, 0},
        {"from wild cards switched off", [&z] { z.mnuDisableWilds->click(); }, 0},
        {"from the timed game with flags", [&z] { z.mnuFlags->click(); z.mnucontinuous->click(); }, 1},
    };
    for (const Case &c : cases) {
        c.before();
        chooseTwoPlayers();
        EXPECT_EQ(z.ShortTunesOn(), 1) << c.what;
        EXPECT_EQ(z.TunesOff(), 0) << c.what;
        EXPECT_EQ(z.TimedModeOn(), 0) << c.what;
        // 1820, the Short Tunes value, not start-up's 1825.
        EXPECT_EQ(z.DisplayPause, 1820) << c.what;
        EXPECT_EQ(z.FirstTilePause, 2325) << c.what;
        EXPECT_TRUE(z.mnuShortTunes->Checked()) << c.what;
        EXPECT_FALSE(z.mnuNoTunes->Checked()) << c.what;
        EXPECT_FALSE(z.mnucontinuous->Checked()) << c.what;
        EXPECT_FALSE(z.Timer5.Enabled()) << c.what << ": the clock stands still";
        EXPECT_FALSE(z.lblNana->Visible()) << c.what;
        EXPECT_EQ(z.WildsDisabled, c.wilds) << c.what;
        // Only with wild cards on is the switch expected enabled and unchecked.
        if (c.wilds == 0) {
            EXPECT_TRUE(z.mnuDisableWilds->Enabled()) << c.what;
            EXPECT_FALSE(z.mnuDisableWilds->Checked()) << c.what;
        }
        expectPlayerMarks(true, c.what);
        // Back to one player and the animated objects before the next case.
        z.mnu1Player->click();
        z.MnuAnything->click();
    }
}

// Going back to one player and to two again asks both names and the question anew and zeroes the
// wins.
TEST_F(PlayersTest, BackToOnePlayerAndAgainAsksTheNamesAgainAndCountsWinsFromNothing)
{
    Zuno &z = zuno();
    chooseTwoPlayers();
    // Preset so the later reset shows.
    z.Player2Wins = 3;
    z.mnu1Player->click();
    EXPECT_EQ(z.Player2Wins, 3) << "one player keeps the wins";
    chooseTwoPlayers([&z] { z.mnu2Player->click(); }, {"cy", "di"});
    EXPECT_EQ(dialogs.asked, QStringList({AskName1, AskName2, AskWordSource}));
    EXPECT_EQ(z.Player1Name, QStringLiteral("Cy        "));
    // The second two-player choice counts from zero.
    EXPECT_EQ(z.Player2Wins, 0);
}

// ---- Tune modes and wild cards ----

namespace {

// What the window holds after one click of a Game menu item.
struct ModeStep {
    // Whether the click starts a new game.
    bool newGame;
    // The three tune flags and both pauses in milliseconds.
    int16 shortTunes, tunesOff, timed, displayPause, firstTilePause;
    // Whether the wild-card switch is enabled and checked.
    bool switchEnabled, switchChecked;
    // The wild-card state itself.
    int16 wildsDisabled;
    // Whether Computer Generated Words carries its check.
    bool computerWordChecked;
};

} // namespace

// Adds a walk through Game menu clicks, comparing the window after each click with the expected
// ModeStep.
class TuneModeTest : public ZunoTest {
protected:
    // Clicks through the steps, checking every flag, pause and mark after each.
    void walk(std::initializer_list<std::pair<MenuItem *, ModeStep>> steps)
    {
        // Steps run on the fixture's window in order; each step starts from what the previous
        // left.
        Zuno &z = zuno();
        int n = 0;
        // Each step is an item to click and the state expected after.
        for (const auto &[item, e] : steps) {
            ++n;
            // Read before each click, so a new game must add exactly one.
            const int games = z.GamesStarted;
            item->click();
            // The step's number and caption tag every failure.
            const std::string at = "step " + std::to_string(n) + " (" + item->Caption().toStdString() + ")";
            EXPECT_EQ(z.GamesStarted, games + (e.newGame ? 1 : 0)) << at;
            EXPECT_EQ(z.ShortTunesOn(), e.shortTunes) << at;
            EXPECT_EQ(z.TunesOff(), e.tunesOff) << at;
            EXPECT_EQ(z.TimedModeOn(), e.timed) << at;
            EXPECT_EQ(z.DisplayPause, e.displayPause) << at;
            EXPECT_EQ(z.FirstTilePause, e.firstTilePause) << at;
            EXPECT_EQ(z.mnuShortTunes->Checked(), e.shortTunes == 1) << at;
            EXPECT_EQ(z.mnuNoTunes->Checked(), e.tunesOff == 1) << at;
            EXPECT_EQ(z.mnucontinuous->Checked(), e.timed == 1) << at;
            EXPECT_EQ(z.mnuDisableWilds->Enabled(), e.switchEnabled) << at;
            EXPECT_EQ(z.mnuDisableWilds->Checked(), e.switchChecked) << at;
            EXPECT_EQ(z.WildsDisabled, e.wildsDisabled) << at;
            EXPECT_EQ(z.mnuComputerWord->Checked(), e.computerWordChecked) << at;
            // The clock runs only in the timed game.
            EXPECT_EQ(z.Timer5.Enabled(), e.timed == 1) << at;
        }
    }
};

// Mode to mode in the animated objects, with the wild-card switch between.
TEST_F(TuneModeTest, EachModeSetsItsFlagsPausesAndMarksAndTheWildCardSwitchFollows)
{
    // Walks short tunes, no tunes and the timed game with the wild-card switch between them.
    Zuno &z = zuno();
    MenuItem *shortTunes = z.mnuShortTunes.get(), *noTunes = z.mnuNoTunes.get(), *timed = z.mnucontinuous.get(),
             *wilds = z.mnuDisableWilds.get();
    // In the timed game the switch is disabled and keeps the check mark it had; Short Tunes clears
    // the mark and turns wild cards on.
    walk({
        // The active mode again: nothing, and the start-up pause stays 1825.
        {shortTunes, {false, 1, 0, 0, 1825, 2325, true, false, 0, true}},
        {noTunes, {true, 0, 1, 0, 1000, 1000, true, false, 0, true}},
        {noTunes, {false, 0, 1, 0, 1000, 1000, true, false, 0, true}},
        {wilds, {false, 0, 1, 0, 1000, 1000, true, true, 1, true}},
        {timed, {true, 0, 0, 1, 500, 1000, false, true, 1, false}},
        {timed, {false, 0, 0, 1, 500, 1000, false, true, 1, false}},
        // Out of the timed game by No Tunes: the wild cards stay off, the switch keeps its mark.
        {noTunes, {true, 0, 1, 0, 1000, 1000, true, true, 1, true}},
        {wilds, {false, 0, 1, 0, 1000, 1000, true, false, 0, true}},
        {wilds, {false, 0, 1, 0, 1000, 1000, true, true, 1, true}},
        // Short Tunes switches them on again.
        {shortTunes, {true, 1, 0, 0, 1820, 2325, true, false, 0, true}},
        {timed, {true, 0, 0, 1, 500, 1000, false, false, 1, false}},
        {shortTunes, {true, 1, 0, 0, 1820, 2325, true, false, 0, true}},
    });
}

// In the other sets the switch comes back only with No Tunes.
TEST_F(TuneModeTest, OutsideTheAnimatedObjectsOnlyNoTunesEnablesTheSwitchAgain)
{
    // Outside the animated objects, only No Tunes enables the wild-card switch again.
    Zuno &z = zuno();
    // Flags first: wild cards go off.
    z.mnuFlags->click();
    MenuItem *shortTunes = z.mnuShortTunes.get(), *noTunes = z.mnuNoTunes.get(), *timed = z.mnucontinuous.get(),
             *wilds = z.mnuDisableWilds.get(), *animated = z.MnuAnything.get(), *flags = z.mnuFlags.get();
    // The animated objects turn the wild cards on, but the switch stays disabled until No Tunes.
    walk({
        {timed, {true, 0, 0, 1, 500, 1000, false, false, 1, false}},
        {shortTunes, {true, 1, 0, 0, 1820, 2325, false, false, 1, true}},
        // The animated objects switch the wild cards on, but the switch stays disabled.
        {animated, {true, 1, 0, 0, 1820, 2325, false, false, 0, true}},
        {flags, {true, 1, 0, 0, 1820, 2325, false, false, 1, true}},
        {noTunes, {true, 0, 1, 0, 1000, 1000, true, false, 1, true}},
        // Enabled, yet it does nothing here.
        {wilds, {false, 0, 1, 0, 1000, 1000, true, false, 1, true}},
    });
}

// Only Short Tunes plays the tile and pair tunes; No Tunes and the timed game play none.
TEST_F(TuneModeTest, TheTilesSoundOnlyWithShortTunes)
{
    Zuno &z = zuno();
    // The three files Short Tunes starts for turning tiles 1 and 2.
    const QStringList silent, shortPhrases = {"FileName=1C.MID", "FileName=1D.MID", "FileName=1.MID"};
    struct Case { MenuItem *item; const QStringList &files; };
    // No Tunes, Short Tunes, then the timed game.
    const Case cases[] = {{z.mnuNoTunes.get(), silent}, {z.mnuShortTunes.get(), shortPhrases},
                          {z.mnucontinuous.get(), silent}};
    for (const Case &c : cases) {
        c.item->click();
        // The guess after a found pair is answered with nothing.
        guessStrip.typed = {std::nullopt};
        clearSequencerLog();
        turn(1);
        turn(2);
        // Only the lines naming a file are compared.
        EXPECT_EQ(sequencerLog().filter(QStringLiteral("FileName=")), c.files) << c.item->Caption().toStdString();
    }
}

// The switch acts on the try under way: it is judged by the setting at its end.
TEST_F(TuneModeTest, TheWildCardSwitchActsOnTheTryUnderWay)
{
    // The switch is clicked after the first tile, and again after the second
    // while the try waits to be judged.
    struct Case {
        // Names the case in failure messages.
        const char *what;
        // Whether wild cards are switched off before the try.
        bool wildsOffFirst;
        // Tiles turned in earlier tries, in pairs.
        std::vector<int> before;
        // The first and second tile of the try under test.
        int first, second;
        // How many times the switch is clicked after each tile.
        int switchesAfterFirst, switchesAfterSecond;
        // Whether both tiles end cleared as a wild-card try.
        bool clearedAsWild;
    };
    // The wild-card setting in force when the try is judged decides; a wild tile of an earlier try
    // does not count.
    const Case cases[] = {
        {"wild tile turned, switched off before its second tile: an ordinary miss", false, {}, WildTileA, 5, 1, 0, false},
        {"wild tile turned with wild cards off, switched on: a wild-card try", true, {}, WildTileA, 5, 1, 0, true},
        {"switched off and on again within the try: still a wild-card try", false, {}, WildTileB, 7, 2, 0, true},
        {"a wild tile of an earlier try does not make this one wild", true, {WildTileA, 1}, 3, 7, 1, 0, false},
        {"wild tile turned, switched off, second tile turned, switched on: a wild-card try", false, {}, WildTileA, 5, 1,
         1, true},
        {"wild tile second with wild cards off, switched on before the judgement: a wild-card try", true, {}, 5,
         WildTileB, 0, 1, true},
        {"switched on before the judgement of a try without a wild tile: an ordinary miss", true, {}, 3, 7, 0, 1,
         false},
    };
    // Each case starts its own new game below.
    for (const Case &c : cases) {
        Zuno &z = zuno();
        // A fresh game from the menu.
        z.mnuNewGame->click();
        // Switched off before any tile is turned.
        if (c.wildsOffFirst)
            z.mnuDisableWilds->click();
        // A found pair's guess is answered with nothing.
        guessStrip.typed = {std::nullopt};
        // Earlier tries in pairs of tiles.
        for (int tile : c.before)
            turn(tile);
        // Clicked directly so the switch can be clicked inside the try.
        z.G[c.first]->click();
        for (int i = 0; i < c.switchesAfterFirst; ++i)
            z.mnuDisableWilds->click();
        // Ends the first tile's display pause so the second tile can be turned.
        z.Timer3.fire();
        z.G[c.second]->click();
        for (int i = 0; i < c.switchesAfterSecond; ++i)
            z.mnuDisableWilds->click();
        // The judgement comes at the end of the pause after the second tile.
        z.Timer3.fire();
        EXPECT_EQ(z.TileStates[c.second], c.clearedAsWild ? Cleared : FaceDown) << c.what;
        if (c.clearedAsWild) {
            EXPECT_EQ(z.TileStates[c.first], Cleared) << c.what;
        }
        // WildTurned is set back to 0 once the try is judged.
        EXPECT_EQ(z.WildTurned, 0) << c.what;
        // Leaves wild cards on for the next case.
        if (z.mnuDisableWilds->Checked())
            z.mnuDisableWilds->click();
    }
}

// ---- Timed game ----

namespace {

// The clock line with two numbers: clockLine(1, 4) gives "Time -  1  Seconds,    4 Cleared".
QString clockLine(int seconds, int cleared)
{
    // Each number with its leading blank.
    return QStringLiteral("Time -  %1  Seconds,    %2 Cleared").arg(seconds).arg(cleared);
}

} // namespace

// Adds pair-finding, a tune record and a check of the clock's waiting state after a timed game
// starts.
class TimedGameTest : public ZunoTest {
protected:
    // Finds pairs first..last of the board, as the player clicks them.
    void findPairs(int first, int last)
    {
        // Pair k is tiles 2k - 1 and 2k; findPairs(3, 4) turns tiles 5, 6, 7 and 8.
        for (int pair = first; pair <= last; ++pair) {
            turn(2 * pair - 1);
            turn(2 * pair);
        }
    }
    // The tunes started, by file name only.
    QStringList tunesStarted() { return sequencerLog().filter(QStringLiteral("FileName=")); }
    // The clock's state right after a timed game starts: a three-second wait before the first
    // count and the timed pauses.
    void expectClockWaiting(const char *when)
    {
        Zuno &z = zuno();
        EXPECT_TRUE(z.lblNana->Visible()) << when;
        EXPECT_EQ(z.lblNana->Caption(), QStringLiteral("Clear the Board:")) << when;
        EXPECT_EQ(z.lblNana->ForeColor(), QColor(255, 255, 0)) << when;
        EXPECT_FALSE(z.lblTries->Visible()) << when;
        EXPECT_TRUE(z.Timer5.Enabled()) << when;
        EXPECT_EQ(z.Timer5.Interval(), 3000) << when;
        EXPECT_EQ(z.ElapsedSeconds, 0) << when;
        EXPECT_EQ(z.DisplayPause, 500) << when;
        EXPECT_EQ(z.FirstTilePause, 1000) << when;
    }
};

// From two players, the timed game goes back to one player, computer words and wild cards off.
TEST_F(TimedGameTest, TimedGameFromTwoPlayersIsAOnePlayerGameWithoutWordOrWildCards)
{
    Zuno &z = zuno();
    // Names and the computer-words answer for the two-player choice.
    dialogs.typed = {"ann", "bob"};
    dialogs.pressed = {platform::MsgBoxResult::Yes};
    z.mnu2Player->click();
    // The timed game must keep this word rather than drawing a new one.
    const QString lastOnePlayerWord = z.HiddenWord;
    clearSequencerLog();
    z.mnucontinuous->click();
    expectClockWaiting("after Timed Game");
    // The new-game tune, then the timed tune.
    EXPECT_EQ(tunesStarted(), QStringList({"FileName=75.MID", "FileName=37.MID"}));
    EXPECT_EQ(z.IsTwoPlayer, 0);
    EXPECT_EQ(z.WordSource, Source::ComputerWords);
    EXPECT_EQ(z.WildsDisabled, 1);
    EXPECT_EQ(z.Pic1player->picture(), z.list2(22));
    EXPECT_EQ(z.pic2player->picture(), z.list2(23));
    EXPECT_TRUE(z.mnu1Player->Checked());
    EXPECT_FALSE(z.mnu2Player->Checked());
    for (const platform::SurfaceControl *hidden : std::initializer_list<const platform::SurfaceControl *>{
             z.lblplayer1.get(), z.lblplayer2.get(), z.Shpplay1.get(), z.shpplay2.get()})
        EXPECT_FALSE(hidden->Visible());
    // No new word is drawn for the timed game.
    EXPECT_EQ(z.txtWord->Text(), lastOnePlayerWord) << "no word is drawn";

    // Pairs are found without a guess, and the wild pair is an ordinary one.
    findPairs(1, 1);
    findPairs(WildPair, WildPair);
    EXPECT_EQ(guessStrip.opened, 0);
    EXPECT_EQ(z.TilesCleared, 4);
    EXPECT_TRUE(z.lblNana->Visible()) << "a click leaves the clock line up";
}

// Each clock tick shows the seconds counted before it, then adds one.
TEST_F(TimedGameTest, TheClockShowsTheSecondsBeforeEachTickAndTheClearedTiles)
{
    Zuno &z = zuno();
    z.mnucontinuous->click();
    // The first tick ends the three-second wait, shows 0 and counts to 1.
    z.Timer5.fire();
    EXPECT_EQ(z.lblNana->Caption(), QStringLiteral("Time -  0  Seconds,    0 Cleared"));
    // After the wait the clock ticks every second.
    EXPECT_EQ(z.Timer5.Interval(), 1000);
    EXPECT_EQ(z.ElapsedSeconds, 1);
    // Pairs 3 and 4 clear four tiles.
    findPairs(3, 4);
    z.Timer5.fire();
    EXPECT_EQ(z.lblNana->Caption(), clockLine(1, 4));
    EXPECT_EQ(z.ElapsedSeconds, 2);
    for (int tick = 0; tick < 3; ++tick)
        z.Timer2.fire();
    screenshot(QStringLiteral("timed-game-clock"));

    // Just below the top of the clock.
    z.ElapsedSeconds = 31999;
    z.Timer5.fire();
    EXPECT_EQ(z.lblNana->Caption(), clockLine(31999, 4));
    // At 32000 the clock stops counting and keeps its caption.
    for (int tick = 0; tick < 3; ++tick) {
        z.Timer5.fire();
        EXPECT_EQ(z.lblNana->Caption(), clockLine(32000, 4)) << "the clock stops at 32000";
        EXPECT_EQ(z.ElapsedSeconds, 32000);
    }
    EXPECT_TRUE(z.Timer5.Enabled()) << "an unfinished game keeps its clock";
}

// Clearing the board ends the timed game only at the next clock tick.
TEST_F(TimedGameTest, TheGameEndsAtTheFirstTickAfterTheBoardIsClearOnEveryLevel)
{
    Zuno &z = zuno();
    z.mnucontinuous->click();
    struct Case { MenuItem *level; int pairs; };
    // Beginner 12 pairs, Expert 36, Intermediate 20.
    const Case cases[] = {{z.mnu3X8.get(), 12}, {z.mnu5X12.get(), 36}, {z.mnu4X10.get(), 20}};
    for (const Case &c : cases) {
        // Choosing a level starts a new timed game.
        c.level->click();
        findPairs(1, c.pairs - 1);
        // A tick with one pair left keeps the clock going.
        z.Timer5.fire();
        EXPECT_TRUE(z.Timer5.Enabled()) << c.pairs << " pairs: one pair left";
        findPairs(c.pairs, c.pairs);
        EXPECT_EQ(z.TilesCleared, 2 * c.pairs);
        EXPECT_TRUE(z.Timer5.Enabled()) << c.pairs << " pairs: the end waits for the tick";
        clearSequencerLog();
        // The first tick of the loop showed 0 and counted to 1; this one shows 1 and counts to 2,
        // then ends the game.
        z.Timer5.fire();
        EXPECT_FALSE(z.Timer5.Enabled()) << c.pairs << " pairs";
        EXPECT_EQ(tunesStarted(), QStringList({"FileName=74.MID"})) << c.pairs << " pairs";
        EXPECT_EQ(z.lblNana->Caption(), clockLine(1, 2 * c.pairs)) << c.pairs << " pairs";
        EXPECT_EQ(z.ElapsedSeconds, 2) << c.pairs << " pairs: the time counts the last tick";
        EXPECT_EQ(z.GuessVerdict, Verdict::PlayOn) << "no end display";
        EXPECT_FALSE(z.Timer1.Enabled()) << "no end display";
    }
}

// Every way of starting a new game puts the clock back to its three-second wait.
TEST_F(TimedGameTest, ANewGameStartsTheClockOverWithItsThreeSecondWait)
{
    Zuno &z = zuno();
    z.mnucontinuous->click();
    // Three ticks pass the wait and count seconds.
    for (int tick = 0; tick < 3; ++tick)
        z.Timer5.fire();
    ASSERT_EQ(z.Timer5.Interval(), 1000);
    struct Way { const char *what; std::function<void()> start; };
    const Way ways[] = {{"New Game", [&z] { z.mnuNewGame->click(); }},
                        {"the button", [&z] { z.CmdNewGame->click(); }},
                        {"a level", [&z] { z.mnu3X8->click(); }},
                        {"an object set", [&z] { z.mnuNumbers->click(); }}};
    for (const Way &w : ways) {
        // One more tick so the clock has moved before each restart.
        z.Timer5.fire();
        clearSequencerLog();
        w.start();
        expectClockWaiting(w.what);
        EXPECT_EQ(tunesStarted(), QStringList({"FileName=75.MID", "FileName=37.MID"})) << w.what;
    }
}

// In the timed game the restart picture starts a new game and the timed tune plays twice.
TEST_F(TimedGameTest, TheRestartPictureStartsTheClockAgainAndTheTimedTuneTwice)
{
    Zuno &z = zuno();
    z.mnucontinuous->click();
    // Two ticks move the clock past its wait.
    z.Timer5.fire();
    z.Timer5.fire();
    // A turned tile must turn back.
    z.G[1]->click();
    clearSequencerLog();
    z.PicRS->click();
    expectClockWaiting("after the restart picture");
    // The new-game tune, then the timed tune twice.
    EXPECT_EQ(tunesStarted(), QStringList({"FileName=75.MID", "FileName=37.MID", "FileName=37.MID"}));
    // Three play commands, one per tune started.
    EXPECT_EQ(sequencerLog().filter(QStringLiteral("Command=play")).size(), 3) << "each start plays from the beginning";
    EXPECT_EQ(z.PicRS->picture(), z.list2(9));
    EXPECT_EQ(z.TileStates[1], FaceDown);
}

// Outside the timed game it only starts a new game, pressed while it does.
TEST_F(TimedGameTest, TheRestartPictureOutsideTheTimedGameIsPressedForTheNewGameOnly)
{
    // Outside the timed game, the restart picture only starts a new game and shows pressed while
    // it asks for words.
    Zuno &z = zuno();
    // Two names, then two words, since the question is answered No.
    dialogs.typed = {"ann", "bob", "alpha", "bravo"};
    dialogs.pressed = {platform::MsgBoxResult::No};
    z.mnu2Player->click();
    // The new game's words.
    dialogs.typed = {"delta", "gamma"};
    std::vector<int> picturesWhileAsked;
    // Records the restart picture's item at each prompt.
    dialogs.whileAsked = [&] { picturesWhileAsked.push_back(z.PicRS->picture().item); };
    const int games = z.GamesStarted;
    clearSequencerLog();
    z.PicRS->click();
    // Item 10 is the pressed picture during both word prompts.
    EXPECT_EQ(picturesWhileAsked, std::vector<int>({10, 10})) << "pressed while the new game asks for the words";
    EXPECT_EQ(z.PicRS->picture(), z.list2(9));
    EXPECT_EQ(z.GamesStarted, games + 1);
    EXPECT_EQ(tunesStarted(), QStringList({"FileName=75.MID"}));
    EXPECT_FALSE(z.Timer5.Enabled());
    EXPECT_FALSE(z.lblNana->Visible());
    // The first word typed is player 2's, stored in capitals.
    EXPECT_EQ(z.Player2Word, QStringLiteral("DELTA"));
    // Player 1's word, the second typed, is behind the board.
    EXPECT_EQ(z.txtWord->Text(), QStringLiteral("GAMMA"));
}

// ---- Whole games ----

// Two players name themselves, type each other's words while the other looks
// away, take turns, and the one who guesses their own word wins and is counted.
TEST_F(PlayersTest, AWholeTwoPlayerGameWithTypedWordsEndsWithTheWinnersMessageAndACountedWin)
{
    Zuno &z = zuno();
    // The names as stored, padded to ten characters.
    const QString ann = QStringLiteral("Ann Lee   "), bob = QStringLiteral("Bob       ");
    const QString enterWord = QStringLiteral("  Enter your word.  -  (Max. 6 characters)   ");
    const QString lookAway = QStringLiteral("  -   PLEASE LOOK AWAY");
    // The question is answered No, so each player types a word.
    chooseTwoPlayers([&z] { z.mnu2Player->click(); }, {"ann lee", "bob", "tiger", "lemon"}, No);
    // Each word prompt names the player typing and, in its title, the one who must look away.
    EXPECT_EQ(dialogs.asked, QStringList({AskName1, AskName2, AskWordSource,
                                          "InputBox|" + ann + enterWord + '|' + bob + lookAway,
                                          "InputBox|" + bob + enterWord + '|' + ann + lookAway}));
    EXPECT_EQ(z.Player2Word, QStringLiteral("TIGER")) << "Ann types the word Bob hunts";
    EXPECT_EQ(z.Player1Word, QStringLiteral("LEMON"));
    EXPECT_EQ(z.txtWord->Text(), QStringLiteral("LEMON"));
    EXPECT_TRUE(z.mnuUserWord->Checked());
    EXPECT_FALSE(z.mnuComputerWord->Checked());

    // Ann misses: Bob's turn, Bob's word behind the board.
    turn(1);
    turn(3);
    EXPECT_EQ(z.txtWord->Text(), QStringLiteral("TIGER"));
    EXPECT_TRUE(z.shpplay2->Visible());
    // Bob finds a pair and guesses Ann's word: wrong, and the pause ends in a taunt.
    guessStrip.typed = {QStringLiteral("lemon")};
    // Tiles 5 and 6 are pair 3, so Bob keeps the turn and is asked to guess.
    turn(5);
    turn(6);
    EXPECT_EQ(z.GuessVerdict, Verdict::WrongGuess);
    // The wrong-guess pause ends.
    z.Timer4.fire();
    EXPECT_EQ(z.GuessVerdict, Verdict::PlayOn);
    EXPECT_EQ(z.CurrentPlayer, Players::SecondPlayer) << "a found pair keeps the turn";
    // Bob finds another pair and his own word.
    guessStrip.typed = {QStringLiteral("tiger")};
    turn(7);
    // The player lines come back after the taunt once a tile is clicked.
    EXPECT_TRUE(z.lblplayer1->Visible() && z.lblplayer2->Visible()) << "a click after the taunt brings the lines back";
    // Three face ticks before the screenshot.
    for (int tick = 0; tick < 3; ++tick)
        z.Timer2.fire();
    screenshot(QStringLiteral("two-players-board"));
    // Tiles 7 and 8 are pair 4; Bob now guesses his own word.
    turn(8);
    ASSERT_EQ(z.GuessVerdict, Verdict::WordGuessed);

    // The end display's first step shows a winner message with the winner's name.
    z.Timer1.fire();
    ASSERT_GE(z.MessageIndex, 1);
    EXPECT_EQ(z.lblNana->Caption(), z.WinnerMessages[z.MessageIndex] + bob);
    EXPECT_EQ(z.Player2Wins, 1);
    EXPECT_EQ(z.Player1Wins, 0);
    // Two-player games leave the score table untouched.
    EXPECT_EQ(program->shared.FameScore2, 200) << "two players enter no table";
    // Second step: Bob's word.
    z.Timer1.fire();
    EXPECT_EQ(z.lblNana->Caption(), bob + QStringLiteral("- Your Word"));
    EXPECT_EQ(z.txtWord->Text(), QStringLiteral("TIGER"));
    // Third step: Ann's word.
    z.Timer1.fire();
    EXPECT_EQ(z.lblNana->Caption(), ann + QStringLiteral("- Your Word"));
    EXPECT_EQ(z.txtWord->Text(), QStringLiteral("LEMON"));

    // The next game asks for new words and shows the win.
    dialogs.typed = {"melon", "grape"};
    z.CmdNewGame->click();
    // Bob's line shows one win.
    EXPECT_EQ(z.lblplayer2->Caption(), bob + QStringLiteral("   0      1"));
    EXPECT_EQ(z.lblplayer1->Caption(), ann + QStringLiteral("   0      0"));
    EXPECT_EQ(z.txtWord->Text(), QStringLiteral("GRAPE"));
}

// Real clock ticks, twenty times faster: one game to a best time, then a
// slower one on the same level to the praise of its time.
TEST_F(TimedGameTest, WholeTimedGamesOnRealTicksEndInABestTimeAndThenInWellDone)
{
    Zuno &z = zuno();
    // The pause and clock timers run twenty times faster.
    z.Timer3.runFaster(20);
    z.Timer5.runFaster(20);
    int ticks = 0;
    QStringList captions;
    // The original clock handler, wrapped to count ticks and record each caption.
    const auto clock = z.Timer5.onTimer;
    z.Timer5.onTimer = [&] {
        ++ticks;
        clock();
        captions << z.lblNana->Caption();
    };
    // Runs the event loop until the condition holds or 20 seconds pass, then reports the
    // condition.
    auto waitFor = [](const std::function<bool()> &done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    // Clears the board as fast as the display pause lets; the last tile waits
    // until the clock has passed `lastAfter` seconds.
    auto play = [&](int lastAfter) {
        ticks = 0;
        captions.clear();
        for (int tile = 1; tile <= z.TileCount; ++tile) {
            // The last tile waits until the clock passes lastAfter seconds, which sets how long
            // the game lasts.
            if (tile == z.TileCount) {
                ASSERT_TRUE(waitFor([&] { return z.ElapsedSeconds > lastAfter; }));
            }
            // Each click waits for the board to open after the previous pause.
            ASSERT_TRUE(waitFor([&] { return z.G[tile]->isEnabled(); })) << "tile " << tile;
            z.G[tile]->click();
        }
        // The game ends at the clock's next tick.
        ASSERT_TRUE(waitFor([&] { return !z.Timer5.Enabled(); }));
    };
    // Beginner, then the timed game.
    z.mnu3X8->click();
    z.mnucontinuous->click();
    // The name typed at the best-time prompt.
    dialogs.typed = {"ann lee"};
    play(0);
    const int16 firstTime = z.ElapsedSeconds;
    // One second counted per tick.
    EXPECT_EQ(firstTime, ticks);
    ASSERT_GE(captions.size(), 2);
    for (int i = 0; i < captions.size(); ++i) {
        // Tick i shows i seconds, the count before the tick.
        EXPECT_TRUE(captions[i].startsWith(QStringLiteral("Time -  %1  Seconds,").arg(i))) << captions[i].toStdString();
    }
    // The last caption shows one less than the final count, with all 24 tiles cleared.
    EXPECT_EQ(captions.back(), clockLine(firstTime - 1, 24));
    EXPECT_TRUE(sequencerLog().contains(QStringLiteral("FileName=74.MID")));
    EXPECT_TRUE(dialogs.asked.contains(
        QStringLiteral("InputBox|Congratulations! Please enter your name|For the Best Times Score Table")));
    // The first game's time is the best time, under the typed name without padding.
    EXPECT_EQ(program->shared.BestTime1, firstTime);
    EXPECT_EQ(program->shared.TimeName1, QStringLiteral("Ann Lee"));
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 1);

    dialogs.asked.clear();
    // A second timed game on the same level.
    z.PicRS->click();
    // The last tile waits past the first time, so this game is slower.
    play(firstTime);
    const int16 secondTime = z.ElapsedSeconds;
    EXPECT_GT(secondTime, firstTime);
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "no prompt for a time that is not better";
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 1);
    EXPECT_EQ(program->shared.BestTime1, firstTime);
    EXPECT_TRUE(z.lblNana->Visible());
    // A slower time ends in the praise line with its seconds.
    EXPECT_EQ(z.lblNana->Caption(), QStringLiteral("Well done, You did it in  %1 Seconds").arg(secondTime));
}

// ---- About and help ----

TEST_F(ZunoTest, AboutPlaysItsTuneInEveryTuneModeAndThenOpensTheBox)
{
    // Names a tune mode in failure messages.
    struct Mode {
        const char *what;
        TuneMode mode;
    };
    const Mode modes[] = {
        {"short tunes", TuneMode::ShortTunes}, {"no tunes", TuneMode::NoTunes}, {"timed game", TuneMode::Timed}};
    Zuno &z = zuno();
    for (const Mode &m : modes) {
        z.CurrentTuneMode = m.mode;
        clearSequencerLog();
        QStringList logWhileOpen;
        // The sequencer log read while the box is open.
        windows.scriptedAboutBox.whileOpen = [&] { logWhileOpen = sequencerLog(); };
        const int before = windows.scriptedAboutBox.opened;
        z.MnuAbout->click();
        EXPECT_EQ(windows.scriptedAboutBox.opened, before + 1) << m.what;
        // The tune that was playing is closed, then the About tune opens and plays before the box
        // shows.
        EXPECT_EQ(logWhileOpen, (QStringList{"Shareable=False", "DeviceType=Sequencer", "Command=close",
                                             "FileName=76.MID", "Command=Open", "Command=play"}))
            << m.what << ": the tune that sounded is cut off and the About tune starts before the box opens";
    }
}

// The help item opens the help file in the run folder; the F1 key does nothing.
TEST_F(ZunoTest, HelpOpensTheHelpFileBesideTheGameAndF1OpensNothing)
{
    Zuno &z = zuno();
    EXPECT_TRUE(z.mnuShowHelp->qAction().shortcut().isEmpty());
    // F1 sent to the window itself.
    QTest::keyClick(&z, Qt::Key_F1);
    EXPECT_TRUE(help.asked.isEmpty()) << "F1 is text in the caption only";
    z.mnuShowHelp->click();
    // The file beside the game.
    EXPECT_EQ(help.asked, QStringList{QStringLiteral(RUN_DIR "/zuno.hlp")});
    // The face timer is still running.
    EXPECT_TRUE(z.Timer2.running()) << "the game goes on";
}

// The real About box: Alt+J shows a greeting, Escape does not close it, Enter does, and the same
// box shows next time.
TEST_F(ZunoTest, TheRealAboutBoxGreetsOnAltJClosesOnEnterAndIsTheSameNextTime)
{
    Zuno &z = zuno();
    // The real box instead of the scripted one.
    windows.realAboutBox = true;
    // What the driver saw of the box while it was up.
    struct Seen {
        FrmAbout *box = nullptr;
        QString title, credit;
        QSize size;
        QPoint inner, frame;
        bool buttonBelowTheWindow = false, openAfterGreeting = false, openAfterEscape = false;
        QStringList asked;
    };
    // Shows the box from the menu and records what is seen; the first showing also greets,
    // screenshots and tries Escape.
    auto showAndLook = [&](Seen &seen, bool greetAndShoot) {
        // Runs while the About box is modal.
        const ModalDriver driver = whenModalIsUp<FrmAbout>([&, greetAndShoot](FrmAbout *box) {
            seen.box = box;
            seen.title = box->windowTitle();
            seen.size = box->size();
            // The inner area's offset from the screen's top-left corner.
            seen.inner = box->geometry().topLeft() - box->screen()->geometry().topLeft();
            // The frame's offset, for the failure message.
            seen.frame = box->frameGeometry().topLeft() - box->screen()->geometry().topLeft();
            seen.credit = box->Label5->Caption();
            // The button lies at or below the window's inner bottom edge.
            seen.buttonBelowTheWindow = box->Command1->geometry().top() >= box->height();
            if (greetAndShoot) {
                QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
                // A screenshot of the box.
                box->grab().save(QStringLiteral(SCREENSHOT_DIR "/about-box.png"));
                // An access key presses its button the way a click does, a moment later.
                QTest::keyClick(box, Qt::Key_J, Qt::AltModifier);
                // Waits for the delayed press to take effect.
                QTest::qWait(300);
                seen.asked = dialogs.asked;
                seen.openAfterGreeting = box->isVisible();
                // Escape must leave the box open.
                QTest::keyClick(box, Qt::Key_Escape);
                seen.openAfterEscape = box->isVisible();
            }
            // Enter closes the box in both showings.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // The driver acts while this click keeps the box modal.
        z.MnuAbout->click();
    };
    Seen first, second;
    showAndLook(first, true);
    ASSERT_NE(first.box, nullptr);
    EXPECT_EQ(first.title, QStringLiteral("Zuno!"));
    // 5250 / 15 = 350 and 2790 / 15 = 186 pixels.
    EXPECT_EQ(first.size, QSize(350, 186)) << "5250 x 2790 twips inside";
    // 2100 / 15 = 140 and 1845 / 15 = 123 pixels from the screen's corner.
    EXPECT_EQ(first.inner, QPoint(140, 123))
        << "the inner area at 2100, 1845 twips, not the frame: inner at " << first.inner.x() << ", "
        << first.inner.y() << ", frame at " << first.frame.x() << ", " << first.frame.y();
    EXPECT_TRUE(first.buttonBelowTheWindow);
    EXPECT_EQ(first.asked, QStringList{QStringLiteral("MsgBox|Hello me! Well done for getting this far. Now go and get "
                                                      "some sleep.|65|Message from Me to Me!")});
    EXPECT_TRUE(first.openAfterGreeting);
    EXPECT_TRUE(first.openAfterEscape) << "OK or Enter is the only way out";
    EXPECT_FALSE(first.box->isVisible());
    // No modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    showAndLook(second, false);
    // The second showing gets the same box object.
    EXPECT_EQ(second.box, first.box) << "the box stays loaded between showings";
    EXPECT_EQ(second.credit, first.credit);
    EXPECT_EQ(second.size, first.size);
}
