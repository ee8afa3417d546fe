// The event tunes, the way every tune is started, the reveal and match tunes,
// and every built tune rendered through the synthesizer.
#include "zuno_fixture.h"

#include "midi_bytes.h"

#include "platform/fluid_synth_device.h"
#include "platform/midi_programs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <fluidsynth.h>
#include <random>
#include <set>
#include <vector>

TEST_F(ZunoTest, RightAndWrongJinglesFollowTheTuneMode)
{
    struct Case { int16 tunesOff, timed; bool correct, wrong; };
    const Case cases[] = {{0, 0, true, true}, {1, 0, false, false}, {0, 1, true, false}};
    for (const Case &c : cases) {
        zuno().TunesOff = c.tunesOff;
        zuno().TimedModeOn = c.timed;
        clearSequencerLog();
        zuno().PlayCorrect();
        EXPECT_EQ(sequencerLog().contains("FileName=74.MID"), c.correct) << c.tunesOff << c.timed;
        clearSequencerLog();
        zuno().PlayWrong();
        EXPECT_EQ(sequencerLog().contains("FileName=73.MID"), c.wrong) << c.tunesOff << c.timed;
        if (!c.wrong)
            EXPECT_TRUE(sequencerLog().isEmpty()) << "a silent tune does not touch the device";
    }
}

TEST_F(ZunoTest, ATuneStartClosesTheDeviceFirst)
{
    clearSequencerLog();
    device.calls.clear();
    zuno().PlayCorrect();
    const QStringList expected = {"Shareable=False", "DeviceType=Sequencer", "Command=close", "FileName=74.MID",
                                  "Command=Open", "Command=play"};
    EXPECT_EQ(sequencerLog(), expected);
    ASSERT_FALSE(device.calls.isEmpty());
    EXPECT_EQ(device.calls.first(), QStringLiteral("close"));
}

// ---- Reveal and match tunes ----

namespace {

QStringList filesStarted(const QStringList &log)
{
    QStringList files;
    for (const QString &entry : log)
        if (entry.startsWith(QLatin1String("FileName=")))
            files << entry.mid(9);
    return files;
}

} // namespace

struct PhraseCase {
    const char *name;
    int16 shortTunes, wildsDisabled;
    std::vector<int> tiles;        // turned in this order, each followed by its display-pause tick
    QStringList expected;          // the files started, in order
};

class PhraseTest : public ZunoTest, public ::testing::WithParamInterface<PhraseCase> {};

TEST_P(PhraseTest, EachTurnedTilePlaysThePhraseItsPairAndTheWildCardsCallFor)
{
    const PhraseCase &c = GetParam();
    zuno().ShortTunesOn = c.shortTunes;
    zuno().WildsDisabled = c.wildsDisabled;
    zuno().Timer3.fire();
    clearSequencerLog();
    for (int tile : c.tiles)
        turn(tile);
    EXPECT_EQ(filesStarted(sequencerLog()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tries, PhraseTest,
    ::testing::Values(
        PhraseCase{"pair_found", 1, 0, {9, 10}, {"5C.MID", "5D.MID", "5.MID"}},
        PhraseCase{"miss_then_openings_again", 1, 0, {9, 11, 9}, {"5C.MID", "6C.MID", "5C.MID"}},
        PhraseCase{"wild_first", 1, 0, {23, 1}, {"12C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"wild_second", 1, 0, {9, 24}, {"5C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"both_wild", 1, 0, {23, 24}, {"12C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"answer_after_a_wild_try_took_the_opening", 1, 0, {9, 23, 10}, {"5C.MID", "12D.MID", "12.MID", "5D.MID"}},
        PhraseCase{"second_wild_opens_again_later", 1, 0, {23, 1, 24}, {"12C.MID", "12D.MID", "12.MID", "12C.MID"}},
        PhraseCase{"wilds_off_an_ordinary_pair", 1, 1, {23, 24}, {"12C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"long_phrases_keep_their_letter_case", 0, 0, {25, 26, 31, 32, 1, 2},
                   {"13a.MID", "13B.MID", "13.MID", "16A.MID", "16b.MID", "16.MID", "1A.MID", "1B.MID", "1.MID"}},
        PhraseCase{"long_wild_opening", 0, 0, {23, 1}, {"12A.MID", "12B.MID", "12.MID"}},
        PhraseCase{"long_pair_twelve_with_wilds_off", 0, 1, {23, 24}, {"12a.MID", "12B.MID", "12.MID"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZunoTest, TheLastPairOfTheExpertBoardPlaysItsOwnTunes)
{
    zuno().Level3();
    zuno().Timer3.fire();
    clearSequencerLog();
    turn(72);
    turn(71);
    EXPECT_EQ(filesStarted(sequencerLog()), (QStringList{"36C.MID", "36D.MID", "36.MID"}));
}

TEST_F(ZunoTest, AWildTileIsClearedTheMomentItIsTurnedWithSound)
{
    Zuno &z = zuno();
    z.G[23]->click();
    EXPECT_EQ(z.TileStates[23], Cleared);
    EXPECT_EQ(z.WildAnswerPending, 1);
    z.Timer3.fire();
    z.G[24]->click();
    EXPECT_EQ(z.TileStates[24], FaceUp) << "the partner stays face up until the try is judged";
    EXPECT_EQ(z.WildAnswerPending, 0);
}

TEST_F(ZunoTest, SilentModesChangeNothingWhenATileIsTurned)
{
    Zuno &z = zuno();
    for (auto silence : {+[](Zuno &w) { w.TunesOff = 1; }, +[](Zuno &w) { w.TimedModeOn = 1; }}) {
        z.ChangeLevels();
        z.TunesOff = 0;
        z.TimedModeOn = 0;
        silence(z);
        z.Timer3.fire();
        clearSequencerLog();
        turn(23);
        EXPECT_EQ(z.TileStates[23], FaceUp) << "without sound the wild tile waits for the judging";
        EXPECT_EQ(z.PhrasesPlayed[23], 0);
        EXPECT_EQ(z.WildAnswerPending, 0);
        turn(9);
        EXPECT_TRUE(filesStarted(sequencerLog()).isEmpty());
        EXPECT_EQ(z.PhrasesPlayed[9], 0);
    }
}

TEST_F(ZunoTest, ANewGameForgetsAnUnansweredWildOpening)
{
    Zuno &z = zuno();
    z.G[23]->click();
    ASSERT_EQ(z.WildAnswerPending, 1);
    z.ChangeLevels();
    z.Timer3.fire();
    clearSequencerLog();
    turn(9);
    turn(10);
    EXPECT_EQ(filesStarted(sequencerLog()), (QStringList{"5C.MID", "5D.MID", "5.MID"}));
}

TEST_F(ZunoTest, MatchTuneRequestsNameThePairAndAreTakenBack)
{
    Zuno &z = zuno();
    struct Case { int request; const char *file; };
    for (const Case &c : {Case{1, "1.MID"}, Case{23, "12.MID"}, Case{71, "36.MID"}}) {
        clearSequencerLog();
        z.MatchTuneRequests[c.request] = TuneRequested;
        z.PlayTuneB();
        z.MatchTuneRequests[c.request] = 0;
        const QStringList expected = {"Shareable=False", "DeviceType=Sequencer", "Command=close",
                                      QStringLiteral("FileName=") + c.file, "Command=Open", "Command=play"};
        EXPECT_EQ(sequencerLog(), expected);
    }
    // The lowest request wins; without one the device reopens the file it had.
    z.MatchTuneRequests[9] = TuneRequested;
    z.MatchTuneRequests[3] = TuneRequested;
    clearSequencerLog();
    z.PlayTuneB();
    EXPECT_EQ(filesStarted(sequencerLog()), QStringList{"2.MID"});
    z.MatchTuneRequests[9] = z.MatchTuneRequests[3] = 0;
    clearSequencerLog();
    z.PlayTuneB();
    EXPECT_EQ(sequencerLog(), (QStringList{"Shareable=False", "DeviceType=Sequencer", "Command=close", "Command=Open",
                                           "Command=play"}));
}

TEST_F(ZunoTest, AFoundPairIsSilentWithoutTunesOrInTheTimedGame)
{
    Zuno &z = zuno();
    for (auto silence : {+[](Zuno &w) { w.TunesOff = 1; }, +[](Zuno &w) { w.TimedModeOn = 1; }}) {
        z.TunesOff = 0;
        z.TimedModeOn = 0;
        silence(z);
        z.MatchTuneRequests[1] = TuneRequested;
        clearSequencerLog();
        z.PlayTuneB();
        z.MatchTuneRequests[1] = 0;
        EXPECT_TRUE(sequencerLog().isEmpty());
    }
}

// ---- Every built tune, rendered for real ----

namespace {

struct TuneKind {
    QRegularExpression name;
    double shortest, longest;   // seconds until the last audible sample
    const char *what;
};

// The short phrases end within the display pause of a turned tile.
const TuneKind TuneKinds[] = {
    {QRegularExpression("^([1-9]|[12][0-9]|3[0-6])[CD]\\.MID$"), 0.3, 1.8, "short phrase"},
    {QRegularExpression("^([1-9]|[12][0-9]|3[0-6])[AB]\\.MID$"), 1.0, 5.0, "long phrase"},
    {QRegularExpression("^([1-9]|[12][0-9]|3[0-6])\\.MID$"), 2.0, 9.0, "match tune"},
    {QRegularExpression("^0\\.MID$"), 5.0, 15.0, "intro"},
    {QRegularExpression("^(37|75)\\.MID$"), 0.5, 3.0, "start signal"},
    {QRegularExpression("^(73|74)\\.MID$"), 0.8, 4.0, "jingle"},
    {QRegularExpression("^76\\.MID$"), 2.0, 12.0, "About tune"},
};

struct Measured {
    double soundingSeconds = 0;  // until the sound has faded 30 dB below its peak
    float peak = 0;
};

constexpr int Block = 441; // 10 ms

// The tune from its start until the player stops, left and right interleaved.
std::vector<float> playToEnd(platform::FluidSynthDevice &device, const QByteArray &midi, double atMostSeconds = 30)
{
    device.close();
    device.open(midi);
    device.play();
    std::vector<float> left(Block), right(Block), both;
    for (int frames = 0; device.isPlaying() && frames < atMostSeconds * platform::FluidSynthDevice::SampleRate;
         frames += Block) {
        device.render(left.data(), right.data(), Block);
        for (int i = 0; i < Block; ++i) {
            both.push_back(left[i]);
            both.push_back(right[i]);
        }
    }
    device.close();
    return both;
}

Measured measure(const std::vector<float> &samples)
{
    std::vector<float> blockPeaks;
    for (size_t from = 0; from < samples.size(); from += 2 * Block) {
        float level = 0;
        for (size_t i = from; i < std::min(samples.size(), from + 2 * Block); ++i)
            level = std::max(level, std::fabs(samples[i]));
        blockPeaks.push_back(level);
    }
    Measured m;
    m.peak = blockPeaks.empty() ? 0.0f : *std::max_element(blockPeaks.begin(), blockPeaks.end());
    for (size_t b = 0; b < blockPeaks.size(); ++b)
        if (blockPeaks[b] > m.peak * 0.0316f)
            m.soundingSeconds = double(b + 1) * Block / platform::FluidSynthDevice::SampleRate;
    return m;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(BuiltTunesTest, EveryTuneSoundsForAsLongAsItsKindShouldAndNoTwoMatchTunesAreAlike)
{
    const QDir runFolder(QStringLiteral(RUN_DIR));
    const QStringList files = runFolder.entryList({QStringLiteral("*.MID")}, QDir::Files);
    ASSERT_EQ(files.size(), 186);

    platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline);
    ASSERT_TRUE(device.waitUntilReady());
    std::set<QByteArray> matchTunes;
    for (const QString &name : files) {
        const QByteArray midi = contentsOf(runFolder.filePath(name));
        ASSERT_FALSE(midi.isEmpty()) << name.toStdString();
        const auto kind = std::find_if(std::begin(TuneKinds), std::end(TuneKinds),
                                       [&](const TuneKind &k) { return k.name.match(name).hasMatch(); });
        ASSERT_NE(kind, std::end(TuneKinds)) << "a tune file the game never plays: " << name.toStdString();
        const Measured m = measure(playToEnd(device, midi));
        EXPECT_GT(m.peak, 0.05f) << name.toStdString() << " must sound";
        EXPECT_LT(m.peak, 1.0f) << name.toStdString() << " must not clip";
        EXPECT_GE(m.soundingSeconds, kind->shortest) << name.toStdString() << " (" << kind->what << ")";
        EXPECT_LE(m.soundingSeconds, kind->longest) << name.toStdString() << " (" << kind->what << ")";
        if (std::string(kind->what) == "match tune")
            EXPECT_TRUE(matchTunes.insert(midi).second) << name.toStdString() << " is the same as another pair's";
    }
    EXPECT_EQ(matchTunes.size(), 36u);
}

// ---- The tunes' instruments, read once and kept ----

namespace {

// The synthesizer as the game had it before instruments were read on demand:
// the whole soundfont read at start-up, the device's settings otherwise, and
// the device's reset between tunes. What the game plays must match it.
class WholeSoundFontSynth {
public:
    WholeSoundFontSynth()
    {
        fluid_settings_setnum(settings, "synth.sample-rate", platform::FluidSynthDevice::SampleRate);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.gain", 0.8);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
        loaded = fluid_synth_sfload(synth, QFile::encodeName(platform::FluidSynthDevice::defaultSoundFont()).constData(),
                                    1) != FLUID_FAILED;
    }
    ~WholeSoundFontSynth()
    {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    bool loaded = false;

    std::vector<float> playToEnd(const QByteArray &midi, double atMostSeconds = 30)
    {
        fluid_synth_system_reset(synth);
        for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel)
            fluid_synth_all_sounds_off(synth, channel);
        fluid_player_t *player = new_fluid_player(synth);
        fluid_player_add_mem(player, midi.constData(), size_t(midi.size()));
        fluid_player_play(player);
        std::vector<float> left(Block), right(Block), both;
        for (int frames = 0; fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
                             frames < atMostSeconds * platform::FluidSynthDevice::SampleRate;
             frames += Block) {
            fluid_synth_write_float(synth, Block, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < Block; ++i) {
                both.push_back(left[i]);
                both.push_back(right[i]);
            }
        }
        fluid_player_stop(player);
        delete_fluid_player(player);
        return both;
    }

private:
    fluid_settings_t *settings = new_fluid_settings();
    fluid_synth_t *synth = nullptr;
};

QStringList builtTuneNames()
{
    return QDir(QStringLiteral(RUN_DIR)).entryList({QStringLiteral("*.MID")}, QDir::Files, QDir::Name);
}

QByteArray builtTune(const QString &name)
{
    return contentsOf(QDir(QStringLiteral(RUN_DIR)).filePath(name));
}

} // namespace

// Samples read on demand could end elsewhere than the soundfont's own, and
// fewer voices could cut notes off: every tune, played one after another as
// in a game, must come out bit for bit as with the whole soundfont in memory.
TEST(BuiltTunesTest, InstrumentsReadOnDemandSoundSampleForSampleAsTheWholeSoundfont)
{
    platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline);
    ASSERT_TRUE(device.waitUntilReady());
    WholeSoundFontSynth whole;
    ASSERT_TRUE(whole.loaded);
    for (const QString &name : builtTuneNames()) {
        const QByteArray midi = builtTune(name);
        const std::vector<float> played = playToEnd(device, midi);
        const std::vector<float> expected = whole.playToEnd(midi);
        ASSERT_EQ(played.size(), expected.size()) << name.toStdString() << " lasts as long";
        const auto apart = std::mismatch(played.begin(), played.end(), expected.begin());
        EXPECT_EQ(apart.first, played.end()) << name.toStdString() << " differs from sample "
                                             << (apart.first - played.begin());
    }
}

// A tune whose instrument was not in memory would read the soundfont on the
// audio thread, and it would come late. Every reading of the soundfont is
// counted: none may happen while the tunes play, from the first tune on and
// after many; the instruments that no tune uses show that the count sees a read.
TEST(BuiltTunesTest, EveryInstrumentOfTheTunesIsInMemoryBeforeTheFirstTuneAndStays)
{
    platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline);
    ASSERT_TRUE(device.waitUntilReady());
    const int readsAtStart = platform::FluidSynthDevice::soundFontOpenings();
    const QStringList names = builtTuneNames();
    ASSERT_EQ(names.size(), 186);
    std::set<platform::MidiProgram> used;
    for (const QString &name : names) {
        const QByteArray midi = builtTune(name);
        used.merge(platform::instrumentsUsed(midi));
        playToEnd(device, midi);
        EXPECT_EQ(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart) << name.toStdString();
    }
    std::mt19937 draw(11);
    for (int played = 0; played < 100; ++played) {
        const QString &name = names[int(draw() % unsigned(names.size()))];
        playToEnd(device, builtTune(name), 1.0);
        ASSERT_EQ(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart) << "after " << played << ": "
                                                                             << name.toStdString();
    }

    for (int program = 0; program < 128; ++program)
        if (!used.count({0, program, false}))
            playToEnd(device, oneNoteMidi(1, program));
    EXPECT_GT(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart)
        << "the instruments no tune uses were already in memory, or their reading went uncounted";
}
