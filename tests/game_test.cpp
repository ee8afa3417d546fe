// The main window's own procedures: start-up, new game, board layout, shuffle
// and the try cycle, driven through the same handlers the window uses.
#include "scripted_services.h"
#include "zuno_fixture.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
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

TEST_F(ZunoTest, StartUpSetsTheDefaultsOfEveryRun)
{
    const Zuno &z = zuno();
    EXPECT_EQ(z.SkillLevel, Level::Intermediate);
    EXPECT_EQ(z.ObjectSet, Objects::AnythingThatMoves);
    EXPECT_EQ(z.WildsDisabled, 0);
    EXPECT_EQ(z.ShortTunesOn, 1);
    EXPECT_EQ(z.TunesOff, 0);
    EXPECT_EQ(z.TimedModeOn, 0);
    // 1825, not the 1820 that choosing Short Tunes sets.
    EXPECT_EQ(z.DisplayPause, 1825);
    EXPECT_EQ(z.FirstTilePause, 2325);
    EXPECT_EQ(z.IsTwoPlayer, 0);
    EXPECT_EQ(z.WordSource, Source::ComputerWords);
    EXPECT_EQ(z.GuessVerdict, Verdict::PlayOn);
    EXPECT_EQ(z.AnimationInterval, 100);
    EXPECT_EQ(z.TileCount, 40);
    EXPECT_EQ(z.GamesStarted, 1);
    EXPECT_EQ(z.MaxTiles, 72);
    EXPECT_EQ(z.FramesPerObject, 8);
    EXPECT_EQ(z.NextFlagItem, 324);
    EXPECT_EQ(z.NextNumberItem, 361);
    EXPECT_EQ(z.NextCardItem, 397);
    EXPECT_EQ(program->shared.RecordLength, 141);
    EXPECT_EQ(program->shared.RecordNumber, 1);
}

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
    EXPECT_FALSE(z.G[0]->Visible());
    EXPECT_FALSE(z.txtWord->Enabled());
    EXPECT_EQ(z.txtWord->BackColor(), QColor(255, 255, 255));
    EXPECT_EQ(z.TxtBackground->BackColor(), QColor(255, 255, 255));
    EXPECT_EQ(z.form->MousePointer(), 2);
    EXPECT_EQ(z.lblNana->Left(), 1);
    EXPECT_EQ(z.lblNana->Top(), 5540);
    EXPECT_EQ(z.ToolBar->Left(), 125);
    EXPECT_EQ(z.ToolBar->Width(), 9250);
    EXPECT_EQ(z.Shpplay1->Top(), 5670);
    EXPECT_EQ(z.Shpplay1->Width(), 4095);
    for (int i = 1; i <= 40; ++i) {
        EXPECT_TRUE(z.G[i]->Visible()) << i;
        EXPECT_EQ(z.G[i]->picture(), z.list2(1)) << i;
    }
    EXPECT_FALSE(z.Timer1.Enabled());
    EXPECT_TRUE(z.Timer2.Enabled());
    EXPECT_TRUE(z.Timer3.Enabled());
    EXPECT_FALSE(z.Timer4.Enabled());
    EXPECT_FALSE(z.Timer5.Enabled());
}

TEST_F(ZunoTest, ToolbarShowsTheDefaultsPressedAndGrowsToItsPictures)
{
    Zuno &z = zuno();
    const std::pair<platform::PictureBox *, int> expected[] = {
        {z.Pic3x8, 3}, {z.pic4x10, 6}, {z.pic6x12, 7}, {z.PicRS, 9}, {z.picMov, 12}, {z.PicFlag, 13},
        {z.PicNums, 20}, {z.PicCards, 15}, {z.Piccols, 17}, {z.Pic1player, 22}, {z.pic2player, 23}};
    for (const auto &[box, item] : expected) {
        EXPECT_EQ(box->picture(), z.list2(item)) << "item " << item;
        // Created 375 high, every button is 735 x 450 once it carries its picture.
        EXPECT_EQ(box->Width(), 735) << "item " << item;
        EXPECT_EQ(box->Height(), 450) << "item " << item;
        EXPECT_EQ(box->Top(), 120) << "item " << item;
    }
}

TEST_F(ZunoTest, MenusCarryTheirExactCaptionsAndTheStartUpCheckMarks)
{
    Zuno &z = zuno();
    struct Item { platform::MenuItem *item; const char *caption; bool checked; bool enabled; };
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
    for (const Item &i : items) {
        EXPECT_EQ(i.item->Caption(), QString::fromLatin1(i.caption));
        EXPECT_EQ(i.item->Checked(), i.checked) << i.caption;
        EXPECT_EQ(i.item->Enabled(), i.enabled) << i.caption;
        // F1 must not reach the help item: no item has a shortcut key.
        EXPECT_TRUE(i.item->qAction().shortcut().isEmpty()) << i.caption;
    }
    EXPECT_TRUE(z.mnuSep1->qAction().isSeparator());
}

TEST_F(ZunoTest, StartUpStartsTheIntroAndLetsItPlayOn)
{
    const QStringList expected = {
        // The start-up window's Load.
        "Shareable=False", "Visible=False", "DeviceType=Sequencer", "Command=close", "FileName=0.MID",
        "Command=Open", "play",
        // The main window's Load sets the device up again and sends no command.
        "Shareable=False", "DeviceType=Sequencer", "Visible=False"};
    QStringList log = sequencerLog();
    log.replaceInStrings(QStringLiteral("Command=play"), QStringLiteral("play"));
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(program->frmOpen.isHidden());
}

TEST_F(ZunoTest, EveryGameButTheFirstPlaysTheNewGameTune)
{
    clearSequencerLog();
    for (auto start : {+[](Zuno &z) { z.mnuNewGame->click(); }, +[](Zuno &z) { z.CmdNewGame->click(); },
                       +[](Zuno &z) { z.PicRS->click(); }}) {
        start(zuno());
        const QStringList expected = {"Shareable=False", "DeviceType=Sequencer", "Command=close", "FileName=75.MID",
                                      "Command=Open", "Command=play"};
        EXPECT_EQ(sequencerLog(), expected);
        clearSequencerLog();
    }
    // It sounds whatever the tune mode.
    zuno().TunesOff = 1;
    zuno().ChangeLevels();
    EXPECT_TRUE(sequencerLog().contains("FileName=75.MID"));
    EXPECT_EQ(zuno().PicRS->picture(), zuno().list2(9));
}

TEST_F(ZunoTest, ClosingTheWindowStopsTheTune)
{
    device.calls.clear();
    clearSequencerLog();
    zuno().close();
    EXPECT_EQ(sequencerLog(), QStringList{"Command=close"});
    EXPECT_EQ(device.calls, QStringList{"close"});
}

// ---- New game ----

TEST_F(ZunoTest, NewGameInTheMiddleOfATrySetsEverythingBack)
{
    Zuno &z = zuno();
    z.G[5]->click();
    z.PairsRewarded[1] = 1;
    z.MatchTuneRequests[3] = TuneRequested;
    z.Timer1.setEnabled(true);
    z.ChangeLevels();
    EXPECT_EQ(z.TilesInTry, 0);
    EXPECT_EQ(z.TryCount, 0);
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  0"));
    EXPECT_FALSE(z.Timer1.Enabled());
    EXPECT_EQ(z.Timer1.Interval(), 9000);
    EXPECT_TRUE(z.Timer3.Enabled());
    // All 72 tiles, those beyond the board too, are face down, enabled and show the back.
    for (int i = 1; i <= 72; ++i) {
        EXPECT_EQ(z.TileStates[i], FaceDown) << i;
        EXPECT_TRUE(z.G[i]->isEnabled()) << i;
        EXPECT_EQ(z.G[i]->picture(), z.list2(1)) << i;
        EXPECT_EQ(z.PairsRewarded[i], 0) << i;
        EXPECT_EQ(z.MatchTuneRequests[i], 0) << i;
    }
    EXPECT_FALSE(z.G[41]->Visible());
    // The first tick of the new game finds no try and opens the board.
    z.Timer3.fire();
    EXPECT_FALSE(z.Timer3.Enabled());
    EXPECT_EQ(z.form->MousePointer(), 2);
}

TEST_F(ZunoTest, NewGameKeepsSettingsNamesAndWins)
{
    Zuno &z = zuno();
    z.Player1Wins = 3;
    z.Player1Name = QStringLiteral("Ann       ");
    z.AnimationInterval = 40;
    z.NewGame();
    const QString expected = QStringLiteral("Ann       ") + QStringLiteral("  ") + QStringLiteral(" 0") +
                             QStringLiteral("     ") + QStringLiteral(" 3");
    EXPECT_EQ(z.lblplayer1->Caption().toStdString(), expected.toStdString());
    EXPECT_EQ(z.AnimationInterval, 100);
    EXPECT_EQ(z.SkillLevel, Level::Intermediate);
}

TEST_F(ZunoTest, GamesStartedStopsAtTheTopOfItsRangeAndNewGamesStillPlayTheTune)
{
    Zuno &z = zuno();
    z.GamesStarted = INT16_MAX;
    clearSequencerLog();
    z.ChangeLevels();
    EXPECT_EQ(z.GamesStarted, INT16_MAX);
    EXPECT_TRUE(sequencerLog().contains("FileName=75.MID"));
}

// ---- Board layout ----

struct LayoutCase {
    int16 level;
    int tiles, columns, x0, y0;
    int surround[4], innerBord[4], background[4], word[4];
    int rowLeft;
    std::vector<int> rowTops;
    int columnTop;
    std::vector<int> columnLefts;
    const char *name;
};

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

class BoardLayoutTest : public ZunoTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BoardLayoutTest, EveryLevelLaysOutItsExactGeometry)
{
    const LayoutCase &c = GetParam();
    Zuno &z = zuno();
    // Expert first, so the smaller boards must hide what the larger one showed.
    setLevel(z, Level::Expert);
    setLevel(z, c.level);
    ASSERT_EQ(z.TileCount, c.tiles);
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

    for (int r = 0; r < 6; ++r) {
        const bool shown = r < int(c.rowTops.size());
        EXPECT_EQ(z.RowLabels[r]->Visible(), shown) << "row " << r;
        if (shown) {
            EXPECT_EQ(z.RowLabels[r]->Left(), c.rowLeft) << "row " << r;
            EXPECT_EQ(z.RowLabels[r]->Top(), c.rowTops[r]) << "row " << r;
        }
    }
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
    for (int i = 1; i <= 72; ++i) {
        EXPECT_EQ(z.G[i]->Visible(), i <= c.tiles) << "tile " << i;
        if (i > c.tiles)
            continue;
        const int slot = z.TileSlots[i];
        EXPECT_EQ(z.G[i]->Left(), c.x0 + 720 * ((slot - 1) % c.columns)) << "tile " << i;
        EXPECT_EQ(z.G[i]->Top(), c.y0 + 720 * ((slot - 1) / c.columns)) << "tile " << i;
        EXPECT_EQ(z.G[i]->Width(), 735);
        places.insert({z.G[i]->Left(), z.G[i]->Top()});
    }
    EXPECT_EQ(int(places.size()), c.tiles);
    const int rows = c.tiles / c.columns;
    EXPECT_EQ(std::max_element(places.begin(), places.end())->first + 735, c.x0 + 720 * (c.columns - 1) + 735);
    EXPECT_EQ(places.rbegin()->second + 735 >= c.y0 + 720 * (rows - 1) + 735, true);
    screenshot(QString::fromLatin1(c.name));
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardLayoutTest, ::testing::ValuesIn(Layouts),
                         [](const auto &info) { return std::string(info.param.name + 6); });

TEST_F(ZunoTest, SameSizeNewGameReshufflesWithoutMovingTheDecoration)
{
    Zuno &z = zuno();
    z.lblA->place(77, 77, z.lblA->Width(), z.lblA->Height());
    const std::vector<int> before = slotsOf(z, 40);
    z.ChangeLevels();
    EXPECT_EQ(z.lblA->Left(), 77) << "the decoration keeps its place between games of one size";
    EXPECT_NE(slotsOf(z, 40), before) << "two games in a row deal the board anew";
    EXPECT_EQ(z.txtWord->Text(), z.HiddenWord);
}

// ---- Shuffle ----

// Records the order of draws (D) and clock reseeds (R), so the reseed points can be read off.
class TracingRandom : public platform::Random {
public:
    using Random::Random;
    float next() override { trace += 'D'; return Random::next(); }
    void randomize() override { trace += 'R'; Random::randomize(); }
    std::string trace;
};

TEST(ShuffleTest, ReseedPointsFollowTheSlotRangesOfEachLevel)
{
    TracingRandom random(7, [] { return std::uint64_t(42); });  // a clock that never moves
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    // Each new game ends with its word draw: a reseed, then a slot at Beginner, a
    // length class and a slot above it, all again after an empty slot.
    const QRegularExpression beginner("^RD(RD)+RD$");
    const QRegularExpression intermediate("^RD(RD)+(RDD)+$");
    // Expert: reseed per draw through slot 45 (Scramble2 adds one on entry), then
    // one reseed on entry of Scramble3 and none between.
    const QRegularExpression expert("^RD(RD)+R(RD)+D+RD+(RDD)+$");
    struct Case { int16 level; const QRegularExpression *pattern; int dealt; };
    for (const Case &c : {Case{Level::Expert, &expert, 72}, Case{Level::Beginner, &beginner, 24},
                          Case{Level::Intermediate, &intermediate, 40}}) {
        const std::vector<int> before = slotsOf(z, 72);
        random.trace.clear();
        z.SkillLevel = c.level;
        z.ChangeLevels();
        EXPECT_TRUE(c.pattern->match(QString::fromStdString(random.trace)).hasMatch()) << random.trace;
        EXPECT_TRUE(isPermutation(slotsOf(z, c.dealt))) << "level " << c.level;
        // Slots above the board keep the values an earlier, larger deal left.
        for (int i = c.dealt + 1; i <= 72; ++i)
            EXPECT_EQ(z.TileSlots[i], before[i - 1]) << "slot " << i;
    }
    // Reseeding with a clock that stands still must not repeat one value for ever:
    // every deal above ended, and the draws were not all alike.
    EXPECT_NE(z.TileSlots[1], z.TileSlots[2]);
}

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
    program.zuno.ChangeLevels();
    // What comes before the new game's word draw.
    const std::string t = QString::fromStdString(random.trace).remove(QRegularExpression("(RDD)+$")).toStdString();
    // Slots 1..40: one reseed before each draw; the draws of dealt 46..62 and 63..72 carry none.
    const size_t lastR = t.rfind('R');
    EXPECT_EQ(t.find('R', lastR + 1), std::string::npos);
    EXPECT_GE(t.size() - lastR - 1, 10u) << "dealt 63..72 draw at least ten times after Scramble3's reseed";
}

// A generator that keeps answering the same value for a while: the redraw loop
// has no limit and no fallback, it simply goes on until a free value comes.
class StuckRandom : public platform::Random {
public:
    StuckRandom() : Random(1, [] { return std::uint64_t(1); }) {}
    float next() override
    {
        ++draws;
        return draws < 5000 ? 0.0f : Random::next();
    }
    int draws = 0;
};

TEST(ShuffleTest, ASlotIsRedrawnAsOftenAsItTakes)
{
    StuckRandom random;
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    program.start();
    EXPECT_GT(random.draws, 5000);
    EXPECT_TRUE(isPermutation(slotsOf(program.zuno, 40)));
}

// ---- The try ----

TEST_F(ZunoTest, FirstTileLocksTheBoardForTheDisplayPauseThenOpensItWithoutJudging)
{
    Zuno &z = zuno();
    z.Timer3.fire(); // the new game's first tick opens the board
    z.G[7]->click();
    EXPECT_EQ(z.TileStates[7], FaceUp);
    EXPECT_EQ(z.TilesInTry, 1);
    EXPECT_EQ(z.TryCount, 1);
    EXPECT_EQ(z.TurnedTile, 7);
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  1"));
    for (int i = 1; i <= 40; ++i)
        EXPECT_FALSE(z.G[i]->isEnabled()) << i;
    EXPECT_EQ(z.form->MousePointer(), 1);
    EXPECT_TRUE(z.Timer3.Enabled());
    EXPECT_EQ(z.Timer3.Interval(), z.DisplayPause);
    EXPECT_TRUE(z.Timer3.running());

    z.Timer3.fire();
    EXPECT_EQ(z.TileStates[7], FaceUp);
    EXPECT_EQ(z.TilesInTry, 1);
    EXPECT_FALSE(z.G[7]->isEnabled());
    EXPECT_TRUE(z.G[8]->isEnabled());
    EXPECT_EQ(z.form->MousePointer(), 2);
    EXPECT_FALSE(z.Timer3.Enabled());
}

TEST_F(ZunoTest, TheFaceShowsAtTheNextFaceTickNotAtTheClick)
{
    Zuno &z = zuno();
    z.G[9]->click();
    EXPECT_EQ(z.G[9]->picture(), z.list2(1));
    z.Timer2.fire();
    EXPECT_EQ(z.G[9]->picture().list, &z.ImageList1);
    EXPECT_EQ(z.G[9]->picture().item, 33); // object 5, frame 1
}

TEST_F(ZunoTest, AFoundPairIsClearedAndCounted)
{
    Zuno &z = zuno();
    turn(3);
    turn(4);
    EXPECT_EQ(z.TileStates[3], Cleared);
    EXPECT_EQ(z.TileStates[4], Cleared);
    EXPECT_EQ(z.TilesCleared, 2);
    EXPECT_EQ(z.PairsRewarded[3], 1);
    EXPECT_EQ(z.MatchTuneRequests[3], 0);
    EXPECT_FALSE(z.G[3]->isEnabled());
    EXPECT_TRUE(z.G[5]->isEnabled());
    EXPECT_EQ(z.TryCount, 2);
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  2"));
}

TEST_F(ZunoTest, AMissTurnsBothTilesBackAndRestoresTheAnimationSpeed)
{
    Zuno &z = zuno();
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

TEST_F(ZunoTest, AnimationIntervalStopsAtTwoAndGrowsAgainAfterAMiss)
{
    Zuno &z = zuno();
    z.AnimationInterval = 4;
    turn(1);
    EXPECT_EQ(z.AnimationInterval, 2);
    EXPECT_EQ(z.Timer2.Interval(), 2);
    turn(5);
    EXPECT_EQ(z.AnimationInterval, 6); // 2, then the miss adds 2 for each of the two tiles
}

TEST_F(ZunoTest, StillObjectSetsRepaintEveryHalfSecond)
{
    Zuno &z = zuno();
    z.ObjectSet = Objects::FlagsOfTheWorld;
    z.G[1]->click();
    EXPECT_EQ(z.Timer2.Interval(), 500);
    EXPECT_EQ(z.AnimationInterval, 100);
    z.Timer2.fire();
    EXPECT_EQ(z.G[1]->picture().item, 289);
}

struct WildCase { int first, second; int16 wildsDisabled; bool clearedAsWild; const char *what; };

class WildCardTest : public ZunoTest, public ::testing::WithParamInterface<WildCase> {};

TEST_P(WildCardTest, AWildCardClearsWhatWasTurnedWithIt)
{
    const WildCase &c = GetParam();
    Zuno &z = zuno();
    z.WildsDisabled = c.wildsDisabled;
    turn(c.first);
    turn(c.second);
    const bool bothCleared = z.TileStates[c.first] == Cleared && z.TileStates[c.second] == Cleared;
    EXPECT_EQ(bothCleared, c.clearedAsWild || partner(c.first) == c.second) << c.what;
    EXPECT_EQ(z.WildTurned, c.wildsDisabled ? 1 : 0) << c.what;
    if (c.clearedAsWild) {
        EXPECT_EQ(z.TilesCleared, 0) << "a wild-card try clears no pair: " << c.what;
        EXPECT_EQ(z.PairsRewarded[1], 0) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tries, WildCardTest,
    ::testing::Values(WildCase{23, 1, 0, true, "wild tile first"}, WildCase{2, 24, 0, true, "wild tile second"},
                      WildCase{23, 24, 0, true, "both wild tiles"},
                      WildCase{23, 24, 1, false, "wild cards off: an ordinary pair"},
                      WildCase{23, 1, 1, false, "wild cards off: a miss"}));

TEST_F(ZunoTest, WildCardsOffMakePairTwelveAnOrdinaryRewardedPair)
{
    Zuno &z = zuno();
    z.WildsDisabled = 1;
    turn(23);
    turn(24);
    EXPECT_EQ(z.TilesCleared, 2);
    EXPECT_EQ(z.PairsRewarded[23], 1);
}

TEST_F(ZunoTest, TheTileOfAWildTryLosesItsPartnerForGood)
{
    Zuno &z = zuno();
    turn(1);
    turn(23);
    turn(2);
    turn(5);
    EXPECT_EQ(z.TileStates[1], Cleared);
    EXPECT_EQ(z.TileStates[2], FaceDown) << "the partner of a wild-cleared tile cannot be matched";
}

TEST_F(ZunoTest, TheDisplayPauseTickDoesNothingWhileTheGameIsWonOrTheEndDisplayRuns)
{
    Zuno &z = zuno();
    for (auto lock : {+[](Zuno &w) { w.GuessVerdict = Verdict::WordGuessed; }, +[](Zuno &w) { w.Timer1.setEnabled(true); }}) {
        z.ChangeLevels();
        z.G[1]->click();
        z.G[1]->setEnabled(false);
        lock(z);
        z.Timer3.fire();
        EXPECT_FALSE(z.G[2]->isEnabled());
        EXPECT_TRUE(z.Timer3.Enabled()) << "the timer keeps running";
        z.Timer1.setEnabled(false);
    }
}

TEST_F(ZunoTest, TheBackUnderThePointerIsLit)
{
    Zuno &z = zuno();
    z.Timer3.fire();
    z.G[5]->mouseOver();
    EXPECT_EQ(z.G[5]->picture(), z.list2(2));
    EXPECT_EQ(z.HighlightedTile, 5);
    z.G[6]->mouseOver();
    EXPECT_EQ(z.G[5]->picture(), z.list2(1));
    EXPECT_EQ(z.G[6]->picture(), z.list2(2));

    // A tile that is not face down is never lit.
    z.TileStates[7] = FaceUp;
    z.G[7]->mouseOver();
    EXPECT_EQ(z.HighlightedTile, 6);

    // Moving back onto the lit tile repaints nothing, even after a new game painted it back.
    z.ChangeLevels();
    z.G[6]->mouseOver();
    EXPECT_EQ(z.G[6]->picture(), z.list2(1));
}

TEST_F(ZunoTest, CountersStopAtTheTopOfTheirRange)
{
    Zuno &z = zuno();
    z.TryCount = INT16_MAX;
    z.G[1]->click();
    EXPECT_EQ(z.TryCount, INT16_MAX);
    EXPECT_EQ(z.lblTries->Caption(), QStringLiteral("Number of tries:  32767"));
}

TEST_F(ZunoTest, StartUpScreenshot)
{
    screenshot(QStringLiteral("start-up"));
}

// ---- Tile faces ----

TEST_F(ZunoTest, PictureTablesGiveBothTilesOfAPairTheSameItems)
{
    const Zuno &z = zuno();
    for (int k = 1; k <= 36; ++k) {
        for (int tile : {2 * k - 1, 2 * k}) {
            EXPECT_EQ(z.FirstFrames[tile], 8 * k - 7) << tile;
            EXPECT_EQ(z.LastFrames[tile], 8 * k) << tile;
            EXPECT_EQ(z.FlagItems[tile], 288 + k) << tile;
            EXPECT_EQ(z.NumberItems[tile], 325 + k) << tile;
            EXPECT_EQ(z.CardItems[tile], 361 + k) << tile;
        }
    }
}

struct FaceCase { int16 set; int item; const char *name; };

class FaceTest : public ZunoTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceTest, ARevealedTileShowsItsFaceAndAFaceDownTileKeepsItsBack)
{
    const FaceCase &c = GetParam();
    Zuno &z = zuno();
    z.ObjectSet = c.set;
    z.TileStates[13] = FaceUp;  // pair 7
    z.TileStates[20] = Cleared; // pair 10
    z.Timer2.fire();
    const int pair7 = c.item + 7, pair10 = c.item + 10;
    EXPECT_EQ(z.G[13]->picture().item, c.set >= Objects::ColorsFixed ? 325 : pair7);
    EXPECT_EQ(z.G[20]->picture().item, c.set >= Objects::ColorsFixed ? 325 : pair10);
    EXPECT_EQ(z.G[14]->picture(), z.list2(1)) << "face down: the back, whatever the set";
}

INSTANTIATE_TEST_SUITE_P(Sets, FaceTest,
                         ::testing::Values(FaceCase{Objects::FlagsOfTheWorld, 288, "flags"},
                                           FaceCase{Objects::Numbers, 325, "numbers"},
                                           FaceCase{Objects::PlayingCards, 361, "cards"},
                                           FaceCase{Objects::ColorsFixed, 0, "fixed_colours"},
                                           FaceCase{Objects::ColorsRandomized, 0, "random_colours"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZunoTest, EachTileAnimatesOnItsOwnFramesAcrossTriesAndGames)
{
    Zuno &z = zuno();
    z.TileStates[1] = FaceUp;
    for (int tick = 0; tick < 10; ++tick)
        z.Timer2.fire();
    // Ten ticks: frames 1..8, then 1 and 2 again; the partner has not moved.
    EXPECT_EQ(z.G[1]->picture().item, 2);
    EXPECT_EQ(z.CurrentFrames[1], 3);
    EXPECT_EQ(z.CurrentFrames[2], 1);
    // A new game keeps where each tile's animation stands.
    z.ChangeLevels();
    EXPECT_EQ(z.CurrentFrames[1], 3);
    z.TileStates[1] = FaceUp;
    z.Timer2.fire();
    EXPECT_EQ(z.G[1]->picture().item, 3);
}

TEST_F(ZunoTest, AFaceTickSkipsTilesBeyondTheBoard)
{
    Zuno &z = zuno();
    z.TileStates[60] = FaceUp; // not on the Intermediate board
    z.Timer2.fire();
    EXPECT_EQ(z.CurrentFrames[60], z.FirstFrames[60]);
}

TEST_F(ZunoTest, ColourSetsPaintAllSeventyTwoTiles)
{
    Zuno &z = zuno();
    z.Level1();
    z.Option6();
    EXPECT_EQ(z.G[1]->BackColor(), QColor(0, 0, 255));
    EXPECT_EQ(z.G[2]->BackColor(), QColor(0, 0, 255));
    EXPECT_EQ(z.G[36]->BackColor(), QColor(0, 0, 0));
    EXPECT_EQ(z.G[72]->BackColor(), QColor(220, 165, 0)) << "tiles beyond the Beginner board are coloured too";

    z.Option7();
    std::set<QRgb> colours;
    for (int k = 1; k <= 36; ++k) {
        EXPECT_EQ(z.G[2 * k - 1]->BackColor(), z.G[2 * k]->BackColor()) << "pair " << k;
        colours.insert(z.G[2 * k]->BackColor().rgb());
        for (int part : {1, 2, 3})
            EXPECT_GE(z.ColorComponents[part], 1);
    }
    EXPECT_GT(colours.size(), 30u) << "random colours differ from pair to pair";

    // Chosen again while active: nothing at all, the old colours stay.
    const QColor before = z.G[5]->BackColor();
    z.Option7();
    EXPECT_EQ(z.G[5]->BackColor(), before);
    // Another set leaves the colours; random colours chosen again draw new ones.
    z.Option2();
    EXPECT_EQ(z.G[5]->BackColor(), before);
    z.Option7();
    EXPECT_NE(z.G[5]->BackColor(), before);
}

// ---- Skill levels and object sets ----

TEST_F(ZunoTest, LevelChoicesPressTheirPictureCheckTheirItemAndDealANewBoard)
{
    Zuno &z = zuno();
    struct Case { void (Zuno::*choose)(); int16 level; int pics[3]; platform::MenuItem *checked; int tiles; };
    const Case cases[] = {{&Zuno::Level1, Level::Beginner, {4, 5, 7}, z.mnu3X8.get(), 24},
                          {&Zuno::Level3, Level::Expert, {3, 5, 8}, z.mnu5X12.get(), 72},
                          {&Zuno::Level2, Level::Intermediate, {3, 6, 7}, z.mnu4X10.get(), 40}};
    z.ObjectSet = Objects::Numbers;
    z.WildsDisabled = 1;
    for (const Case &c : cases) {
        (z.*c.choose)();
        EXPECT_EQ(z.SkillLevel, c.level);
        EXPECT_EQ(z.TileCount, c.tiles);
        EXPECT_EQ(z.Pic3x8->picture(), z.list2(c.pics[0]));
        EXPECT_EQ(z.pic4x10->picture(), z.list2(c.pics[1]));
        EXPECT_EQ(z.pic6x12->picture(), z.list2(c.pics[2]));
        for (auto *item : {z.mnu3X8.get(), z.mnu4X10.get(), z.mnu5X12.get()})
            EXPECT_EQ(item->Checked(), item == c.checked) << item->Caption().toStdString();
        EXPECT_EQ(z.ObjectSet, Objects::Numbers) << "a level choice leaves the object set alone";
        EXPECT_EQ(z.WildsDisabled, 1);
    }
}

TEST_F(ZunoTest, SetChoicesShowThemselvesAndSwitchWildCards)
{
    Zuno &z = zuno();
    struct Case { void (Zuno::*choose)(); int16 set; int16 wilds; int pics[5]; platform::MenuItem *checked; };
    const Case cases[] = {
        {&Zuno::Option2, Objects::FlagsOfTheWorld, 1, {11, 14, 20, 15, 17}, z.mnuFlags.get()},
        {&Zuno::Option3, Objects::Numbers, 1, {11, 13, 19, 15, 17}, z.mnuNumbers.get()},
        {&Zuno::Option5, Objects::PlayingCards, 1, {11, 13, 20, 16, 17}, z.mnuPlayCards.get()},
        {&Zuno::Option6, Objects::ColorsFixed, 1, {11, 13, 20, 15, 18}, z.mnuColors.get()},
        {&Zuno::Option7, Objects::ColorsRandomized, 1, {11, 13, 20, 15, 18}, z.mnuColors2.get()},
        {&Zuno::Option1, Objects::AnythingThatMoves, 0, {12, 13, 20, 15, 17}, z.MnuAnything.get()}};
    for (const Case &c : cases) {
        const int games = z.GamesStarted;
        (z.*c.choose)();
        EXPECT_EQ(z.ObjectSet, c.set);
        EXPECT_EQ(z.WildsDisabled, c.wilds);
        EXPECT_EQ(z.GamesStarted, games + 1) << "a new game starts";
        platform::PictureBox *boxes[] = {z.picMov, z.PicFlag, z.PicNums, z.PicCards, z.Piccols};
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(boxes[b]->picture(), z.list2(c.pics[b])) << "set " << c.set << " box " << b;
        for (auto *item : {z.MnuAnything.get(), z.mnuFlags.get(), z.mnuNumbers.get(), z.mnuPlayCards.get(),
                           z.mnuColors.get(), z.mnuColors2.get()})
            EXPECT_EQ(item->Checked(), item == c.checked) << item->Caption().toStdString();
    }
}

TEST_F(ZunoTest, ChoosingWhatIsActiveDoesNothing)
{
    Zuno &z = zuno();
    z.G[3]->click();
    clearSequencerLog();
    const int games = z.GamesStarted;
    z.mnu4X10->click();
    z.pic4x10->click();
    z.MnuAnything->click();
    z.picMov->click();
    EXPECT_EQ(z.GamesStarted, games);
    EXPECT_EQ(z.TileStates[3], FaceUp) << "the game in progress goes on";
    EXPECT_TRUE(sequencerLog().isEmpty()) << "no tune plays";
    EXPECT_TRUE(z.mnu4X10->Checked()) << "the menu's own toggle does not take the check mark off";
}

TEST_F(ZunoTest, TheColourPictureSwitchesRandomColoursToFixedOnes)
{
    Zuno &z = zuno();
    z.mnuColors2->click();
    EXPECT_EQ(z.Piccols->picture(), z.list2(18));
    z.Piccols->click();
    EXPECT_EQ(z.ObjectSet, Objects::ColorsFixed);
    EXPECT_EQ(z.G[1]->BackColor(), QColor(0, 0, 255));
}

TEST_F(ZunoTest, RevealedBoardScreenshotsOfEveryObjectSet)
{
    Zuno &z = zuno();
    struct Shot { void (Zuno::*choose)(); const char *name; };
    const Shot shots[] = {{&Zuno::Option2, "faces-flags"}, {&Zuno::Option3, "faces-numbers"},
                          {&Zuno::Option5, "faces-cards"}, {&Zuno::Option6, "faces-fixed-colours"},
                          {&Zuno::Option7, "faces-random-colours"}, {&Zuno::Option1, "faces-animated"}};
    for (const Shot &s : shots) {
        (z.*s.choose)();
        for (int i = 1; i <= z.TileCount; ++i)
            z.TileStates[i] = FaceUp;
        for (int tick = 0; tick < 3; ++tick)
            z.Timer2.fire();
        screenshot(QString::fromLatin1(s.name));
    }
}

// ---- About and help ----

TEST_F(ZunoTest, AboutPlaysItsTuneInEveryTuneModeAndThenOpensTheBox)
{
    struct Mode {
        const char *what;
        int16 shortTunes, tunesOff, timed;
    };
    const Mode modes[] = {{"short tunes", 1, 0, 0}, {"no tunes", 0, 1, 0}, {"timed game", 0, 0, 1}};
    Zuno &z = zuno();
    for (const Mode &m : modes) {
        z.ShortTunesOn = m.shortTunes;
        z.TunesOff = m.tunesOff;
        z.TimedModeOn = m.timed;
        clearSequencerLog();
        QStringList logWhileOpen;
        windows.scriptedAboutBox.whileOpen = [&] { logWhileOpen = sequencerLog(); };
        const int before = windows.scriptedAboutBox.opened;
        z.MnuAbout->click();
        EXPECT_EQ(windows.scriptedAboutBox.opened, before + 1) << m.what;
        EXPECT_EQ(logWhileOpen, (QStringList{"Shareable=False", "DeviceType=Sequencer", "Command=close",
                                             "FileName=76.MID", "Command=Open", "Command=play"}))
            << m.what << ": the tune that sounded is cut off and the About tune starts before the box opens";
    }
}

TEST_F(ZunoTest, HelpOpensTheHelpFileBesideTheGameAndF1OpensNothing)
{
    Zuno &z = zuno();
    EXPECT_TRUE(z.mnuShowHelp->qAction().shortcut().isEmpty());
    QTest::keyClick(&z, Qt::Key_F1);
    EXPECT_TRUE(help.asked.isEmpty()) << "F1 is text in the caption only";
    z.mnuShowHelp->click();
    EXPECT_EQ(help.asked, QStringList{QStringLiteral(RUN_DIR "/zuno.hlp")});
    EXPECT_TRUE(z.Timer2.running()) << "the game goes on";
}

TEST_F(ZunoTest, TheRealAboutBoxGreetsOnAltJClosesOnEnterAndIsTheSameNextTime)
{
    Zuno &z = zuno();
    windows.realAboutBox = true;
    struct Seen {
        FrmAbout *box = nullptr;
        QString title, credit;
        QSize size;
        bool buttonBelowTheWindow = false, openAfterGreeting = false, openAfterEscape = false;
        QStringList asked;
    };
    auto showAndLook = [&](Seen &seen, bool greetAndShoot) {
        std::function<void()> look = [&, greetAndShoot] {
            auto *box = qobject_cast<FrmAbout *>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(20, &z, look);
                return;
            }
            seen.box = box;
            seen.title = box->windowTitle();
            seen.size = box->size();
            seen.credit = box->Label5->Caption();
            seen.buttonBelowTheWindow = box->Command1->geometry().top() >= box->height();
            if (greetAndShoot) {
                QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
                box->grab().save(QStringLiteral(SCREENSHOT_DIR "/about-box.png"));
                // An access key presses its button the way a click does, a moment later.
                QTest::keyClick(box, Qt::Key_J, Qt::AltModifier);
                QTest::qWait(300);
                seen.asked = dialogs.asked;
                seen.openAfterGreeting = box->isVisible();
                QTest::keyClick(box, Qt::Key_Escape);
                seen.openAfterEscape = box->isVisible();
            }
            QTest::keyClick(box, Qt::Key_Return);
        };
        QTimer::singleShot(20, &z, look);
        z.MnuAbout->click();
    };
    Seen first, second;
    showAndLook(first, true);
    ASSERT_NE(first.box, nullptr);
    EXPECT_EQ(first.title, QStringLiteral("Zuno!"));
    EXPECT_EQ(first.size, QSize(350, 186)) << "5250 x 2790 twips inside";
    EXPECT_TRUE(first.buttonBelowTheWindow);
    EXPECT_EQ(first.asked, QStringList{QStringLiteral("MsgBox|Hello me! Well done for getting this far. Now go and get "
                                                      "some sleep.|65|Message from Me to Me!")});
    EXPECT_TRUE(first.openAfterGreeting);
    EXPECT_TRUE(first.openAfterEscape) << "OK or Enter is the only way out";
    EXPECT_FALSE(first.box->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    showAndLook(second, false);
    EXPECT_EQ(second.box, first.box) << "the box stays loaded between showings";
    EXPECT_EQ(second.credit, first.credit);
    EXPECT_EQ(second.size, first.size);
}
