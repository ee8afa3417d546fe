// The event tunes, the way every tune is started, the reveal and match tunes,
// and every built tune rendered through the synthesizer: its length, its peak, its
// loudness and its treble.
#include "built_tunes.h"
#include "game/desktop_services.h"
#include "midi_bytes.h"
#include "zuno_fixture.h"

#include "platform/fluid_synth_device.h"
#include "platform/midi_programs.h"
#include "platform/tune_file.h"

#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <random>
#include <set>
#include <vector>
#include <sys/stat.h>

TEST_F(ZunoTest, RightAndWrongJinglesFollowTheTuneMode)
{
    struct Case { const char *mode; TuneMode tuneMode; bool correct, wrong; };
    const Case cases[] = {{"short tunes", TuneMode::ShortTunes, true, true},
                          {"no tunes", TuneMode::NoTunes, false, false},
                          {"timed game", TuneMode::Timed, true, false}};
    for (const Case &c : cases) {
        zuno().CurrentTuneMode = c.tuneMode;
        clearSequencerLog();
        zuno().PlayCorrect();
        EXPECT_EQ(sequencerLog().contains("FileName=74.MID"), c.correct) << c.mode;
        clearSequencerLog();
        zuno().PlayWrong();
        EXPECT_EQ(sequencerLog().contains("FileName=73.MID"), c.wrong) << c.mode;
        if (!c.wrong) {
            EXPECT_TRUE(sequencerLog().isEmpty()) << "a silent tune does not touch the device";
        }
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
    TuneMode tuneMode;             // the short phrases, or the long ones
    int16 wildsDisabled;
    std::vector<int> tiles;        // turned in this order, each followed by its display-pause tick
    QStringList expected;          // the files started, in order
};

class PhraseTest : public ZunoTest, public ::testing::WithParamInterface<PhraseCase> {};

TEST_P(PhraseTest, EachTurnedTilePlaysThePhraseItsPairAndTheWildCardsCallFor)
{
    const PhraseCase &c = GetParam();
    zuno().CurrentTuneMode = c.tuneMode;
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
        PhraseCase{"pair_found", TuneMode::ShortTunes, 0, {9, 10}, {"5C.MID", "5D.MID", "5.MID"}},
        PhraseCase{"miss_then_openings_again", TuneMode::ShortTunes, 0, {9, 11, 9}, {"5C.MID", "6C.MID", "5C.MID"}},
        PhraseCase{"wild_first", TuneMode::ShortTunes, 0, {23, 1}, {"12C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"wild_second", TuneMode::ShortTunes, 0, {9, 24}, {"5C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"both_wild", TuneMode::ShortTunes, 0, {23, 24}, {"12C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"answer_after_a_wild_try_took_the_opening", TuneMode::ShortTunes, 0, {9, 23, 10},
                   {"5C.MID", "12D.MID", "12.MID", "5D.MID"}},
        PhraseCase{"second_wild_opens_again_later", TuneMode::ShortTunes, 0, {23, 1, 24},
                   {"12C.MID", "12D.MID", "12.MID", "12C.MID"}},
        PhraseCase{"wilds_off_an_ordinary_pair", TuneMode::ShortTunes, 1, {23, 24}, {"12C.MID", "12D.MID", "12.MID"}},
        PhraseCase{"long_phrases_keep_their_letter_case", TuneMode::LongTunes, 0, {25, 26, 31, 32, 1, 2},
                   {"13a.MID", "13B.MID", "13.MID", "16A.MID", "16b.MID", "16.MID", "1A.MID", "1B.MID", "1.MID"}},
        PhraseCase{"long_wild_opening", TuneMode::LongTunes, 0, {23, 1}, {"12A.MID", "12B.MID", "12.MID"}},
        PhraseCase{"long_pair_twelve_with_wilds_off", TuneMode::LongTunes, 1, {23, 24},
                   {"12a.MID", "12B.MID", "12.MID"}}),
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
    for (TuneMode silent : {TuneMode::NoTunes, TuneMode::Timed}) {
        z.ChangeLevels();
        z.CurrentTuneMode = silent;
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
    for (TuneMode silent : {TuneMode::NoTunes, TuneMode::Timed}) {
        z.CurrentTuneMode = silent;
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

Measured measure(const Stereo &sound)
{
    constexpr int block = 441; // 10 ms
    std::vector<float> blockPeaks;
    for (std::size_t start = 0; start < sound.left.size(); start += block) {
        float level = 0;
        for (std::size_t i = start; i < std::min(start + block, sound.left.size()); ++i)
            level = std::max({level, std::fabs(sound.left[i]), std::fabs(sound.right[i])});
        blockPeaks.push_back(level);
    }
    Measured m;
    m.peak = blockPeaks.empty() ? 0.0f : *std::max_element(blockPeaks.begin(), blockPeaks.end());
    for (size_t b = 0; b < blockPeaks.size(); ++b)
        if (blockPeaks[b] > m.peak * 0.0316f)
            m.soundingSeconds = double(b + 1) * block / platform::FluidSynthDevice::SampleRate;
    return m;
}

// Loudness as broadcasters measure it (ITU-R BS.1770-4, integrated): K-weighted, in
// 400 ms blocks that overlap by three quarters, gated at -70 LUFS and then at 10 LU
// below the mean of the blocks left. The K-weighting matters here: the tunes range
// from tuba and bass parts to glockenspiel and chip leads, and a plain RMS would
// count the bass's energy as loudness that the ear does not hear. The gates keep the
// rests and the fading tails of short phrases from making a sparse tune read quiet.
class KWeighting {
public:
    // The two stages of the standard's filter, derived for any sample rate from the
    // analogue prototype behind its 48 kHz coefficients.
    explicit KWeighting(double sampleRate)
    {
        const double pi = 3.14159265358979323846;
        double k = std::tan(pi * 1681.974450955533 / sampleRate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1 + k / q + k * k;
        shelf = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
        k = std::tan(pi * 38.13547087602444 / sampleRate);
        const double q2 = 0.5003270373238773;
        a0 = 1 + k / q2 + k * k;
        highPass = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    }

    double operator()(double x) { return highPass(shelf(x)); }

private:
    struct Biquad {
        double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x)
        {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    Biquad shelf, highPass;
};

double integratedLoudness(const Stereo &sound)
{
    constexpr int rate = platform::FluidSynthDevice::SampleRate;
    KWeighting left(rate), right(rate);
    std::vector<double> power(sound.left.size());
    for (std::size_t i = 0; i < power.size(); ++i) {
        const double l = left(sound.left[i]), r = right(sound.right[i]);
        power[i] = l * l + r * r;
    }
    const std::size_t blockLength = rate * 4 / 10, hop = blockLength / 4;
    power.resize(std::max(power.size(), blockLength), 0.0); // a tune shorter than a block is one block
    std::vector<double> blocks;
    for (std::size_t start = 0; start + blockLength <= power.size(); start += hop)
        blocks.push_back(std::accumulate(power.begin() + start, power.begin() + start + blockLength, 0.0) / blockLength);
    const auto lufs = [](double meanPower) { return -0.691 + 10 * std::log10(meanPower); };
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (b > 0 && lufs(b) > gate)
                sum += b, ++count;
        return count ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated == 0)
        return -HUGE_VAL;
    return lufs(gatedMean(std::max(-70.0, lufs(ungated) - 10)));
}

Stereo sine(double hertz, double amplitude, double seconds, double silentSeconds = 0)
{
    constexpr int rate = platform::FluidSynthDevice::SampleRate;
    Stereo sound;
    for (int i = 0; i < int((seconds + silentSeconds) * rate); ++i) {
        const float x = i < seconds * rate ? float(amplitude * std::sin(2 * 3.14159265358979323846 * hertz * i / rate)) : 0;
        sound.left.push_back(x);
        sound.right.push_back(x);
    }
    return sound;
}

// The discrete Fourier transform, in place; the size is a power of two.
void fourierTransform(std::vector<std::complex<double>> &x)
{
    const std::size_t size = x.size();
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t half = 1; half < size; half *= 2) {
        const std::complex<double> turn = std::polar(1.0, -3.14159265358979323846 / double(half));
        for (std::size_t start = 0; start < size; start += 2 * half) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < half; ++k, w *= turn) {
                const std::complex<double> odd = w * x[start + half + k];
                x[start + half + k] = x[start + k] - odd;
                x[start + k] += odd;
            }
        }
    }
}

// How much of a sound's energy lies above a frequency, from the spectrum of the
// whole sound with both channels mixed. Under a plain cut a loud low note's
// leakage spreads into the treble; the Hann window keeps it near the note, and it
// weighs the middle of the sound most. The sound is padded with silence to a
// power of two for the transform.
double energyShareAbove(double hertz, const Stereo &sound)
{
    const std::size_t length = sound.left.size();
    std::size_t size = 1;
    while (size < length)
        size *= 2;
    std::vector<std::complex<double>> x(size);
    for (std::size_t i = 0; i < length; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * double(i)
                                                 / double(std::max<std::size_t>(length - 1, 1)));
        x[i] = hann * (double(sound.left[i]) + double(sound.right[i]));
    }
    fourierTransform(x);
    double above = 0, total = 0;
    for (std::size_t k = 0; k <= size / 2; ++k) {
        const double power = std::norm(x[k]);
        total += power;
        if (double(k) * platform::FluidSynthDevice::SampleRate / double(size) > hertz)
            above += power;
    }
    return total > 0 ? above / total : 0.0;
}

// A synthesizer of the test's own, set up like the game's but with the whole
// soundfont read at start-up, and with reverb and chorus on or off. With them on
// it plays as a desktop synthesizer may (the game's device keeps its effects off
// and offers no way to switch them on); with them off it is the game's sound as
// it was before instruments were read on demand. It resets between tunes as the
// device does.
class ReferenceSynthesizer {
public:
    explicit ReferenceSynthesizer(bool effects)
    {
        fluid_settings_setnum(settings, "synth.sample-rate", platform::FluidSynthDevice::SampleRate);
        fluid_settings_setnum(settings, "synth.gain", 0.8);
        fluid_settings_setint(settings, "synth.reverb.active", effects ? 1 : 0);
        fluid_settings_setint(settings, "synth.chorus.active", effects ? 1 : 0);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
        loaded = fluid_synth_sfload(
                     synth, QFile::encodeName(platform::FluidSynthDevice::defaultSoundFont()).constData(), 1)
                 != FLUID_FAILED;
    }
    ~ReferenceSynthesizer()
    {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    ReferenceSynthesizer(const ReferenceSynthesizer &) = delete;
    ReferenceSynthesizer &operator=(const ReferenceSynthesizer &) = delete;

    bool ready() const { return loaded; }

    Stereo render(const QByteArray &midi)
    {
        fluid_synth_system_reset(synth);
        for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel)
            fluid_synth_all_sounds_off(synth, channel);
        fluid_player_t *player = new_fluid_player(synth);
        fluid_player_add_mem(player, midi.constData(), std::size_t(midi.size()));
        fluid_player_play(player);
        constexpr int block = 441;
        constexpr std::size_t longest = 30 * platform::FluidSynthDevice::SampleRate;
        Stereo sound;
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && sound.left.size() < longest) {
            sound.left.resize(sound.left.size() + block);
            sound.right.resize(sound.right.size() + block);
            fluid_synth_write_float(synth, block, sound.left.data() + sound.left.size() - block, 0, 1,
                                    sound.right.data() + sound.right.size() - block, 0, 1);
        }
        fluid_player_stop(player);
        delete_fluid_player(player);
        return sound;
    }

private:
    fluid_settings_t *settings = new_fluid_settings();
    fluid_synth_t *synth = nullptr;
    bool loaded = false;
};

// Every tune the game plays sits within this window around one loudness, so that no
// tile shouts and none is lost. The target is where the set stood in the middle before
// it was balanced; the loudest final chords then still peak below -4 dBFS at the game's
// gain, and 2 LU either side is about as close as listeners tell two levels apart in a
// stream of short phrases.
constexpr double targetLoudness = -21.0;  // LUFS
constexpr double loudnessWindow = 2.0;    // LU either side

// Above 4 kHz lie the partials that make a glockenspiel or a high bell pierce.
// Every tune that does not pierce keeps under a fifth of its energy there; the
// glockenspiel's tunes and the raised chime's short phrases once held 35 to 83 %.
constexpr double trebleLine = 4000;        // Hz
constexpr double mostTrebleShare = 0.30;

// Every built tune as the game's synthesizer plays them one after another,
// rendered once for all the tests that listen to them: each render of the
// whole set takes a core some fifteen seconds. Empty without a soundfont.
struct RenderedTune {
    QString name;
    QByteArray midi;
    Stereo sound;
};
const std::vector<RenderedTune> &renderedBuiltTunes()
{
    static const std::vector<RenderedTune> tunes = [] {
        std::vector<RenderedTune> rendered;
        platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR));
        if (!device.waitUntilReady())
            return rendered;
        for (const QString &name : builtTuneNames()) {
            const QByteArray midi = builtTune(name);
            rendered.push_back({name, midi, render(device, midi)});
        }
        return rendered;
    }();
    return tunes;
}

} // namespace

TEST(LoudnessMeterTest, ReadsTheStandardsCalibrationToneWeightsBassAndTrebleAndGatesSilence)
{
    struct Case { const char *what; Stereo sound; double lufs, tolerance; };
    const Case cases[] = {
        {"997 Hz at -20 dBFS in both channels", sine(997, 0.1, 3), -20.0, 0.05},
        // Only the blocks across the tone's end count; without the gates 5 s of
        // silence would pull it 4.3 LU down.
        {"the same tone followed by silence", sine(997, 0.1, 3, 5), -20.0, 0.3},
        {"a tone shorter than one block", sine(997, 0.1, 0.2), -20.0 + 10 * std::log10(0.2 / 0.4), 0.05},
        {"100 Hz, which the K-weighting hears 1.8 dB softer", sine(100, 0.1, 3), -21.8, 0.05},
        {"4 kHz, which it hears 3.3 dB louder", sine(4000, 0.1, 3), -16.7, 0.05},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(integratedLoudness(c.sound), c.lufs, c.tolerance) << c.what;
    EXPECT_EQ(integratedLoudness(sine(997, 0.0, 1)), -HUGE_VAL) << "silence";
}

TEST(TrebleMeterTest, ReadsEachToneOnItsSideOfTheLineAndAMixtureByItsPower)
{
    const auto together = [](Stereo a, const Stereo &b) {
        for (std::size_t i = 0; i < a.left.size(); ++i)
            a.left[i] += b.left[i], a.right[i] += b.right[i];
        return a;
    };
    struct Case { const char *what; Stereo sound; double share, tolerance; };
    const Case cases[] = {
        {"1 kHz", sine(1000, 0.1, 1), 0.0, 1e-6},
        {"8 kHz", sine(8000, 0.1, 1), 1.0, 1e-6},
        // Without the window a tone this close to the line leaks across it.
        {"3.9 kHz", sine(3900, 0.1, 1), 0.0, 1e-4},
        {"4.1 kHz", sine(4100, 0.1, 1), 1.0, 1e-4},
        {"1 and 8 kHz at one level", together(sine(1000, 0.1, 1), sine(8000, 0.1, 1)), 0.5, 0.01},
        {"8 kHz at half the level of 1 kHz", together(sine(1000, 0.1, 1), sine(8000, 0.05, 1)), 0.2, 0.01},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(energyShareAbove(trebleLine, c.sound), c.share, c.tolerance) << c.what;
    EXPECT_EQ(energyShareAbove(trebleLine, sine(8000, 0.0, 1)), 0.0) << "silence";
}

TEST(BuiltTunesTest, EveryTuneSitsWithinTwoLoudnessUnitsOfOneTargetWithTheEffectsOffOrOn)
{
    const std::vector<RenderedTune> &tunes = renderedBuiltTunes();
    ASSERT_EQ(tunes.size(), 186u);
    ReferenceSynthesizer withEffects(true);
    ASSERT_TRUE(withEffects.ready());
    for (const RenderedTune &tune : tunes) {
        ASSERT_FALSE(tune.midi.isEmpty()) << tune.name.toStdString();
        const double lufs = integratedLoudness(tune.sound);
        EXPECT_NEAR(lufs, targetLoudness, loudnessWindow) << tune.name.toStdString() << " in LUFS";
        // Every part is kept dry, so reverb and chorus add nothing (some synth leads
        // once came out 15 LU louder with the chorus on).
        EXPECT_NEAR(integratedLoudness(withEffects.render(tune.midi)), lufs, 0.1)
            << tune.name.toStdString() << " with effects on";
    }
}

TEST(BuiltTunesTest, EveryTuneSoundsForAsLongAsItsKindShouldAndNoTwoMatchTunesAreAlike)
{
    const std::vector<RenderedTune> &tunes = renderedBuiltTunes();
    ASSERT_EQ(tunes.size(), 186u);
    std::set<QByteArray> matchTunes;
    for (const RenderedTune &tune : tunes) {
        const std::string name = tune.name.toStdString();
        ASSERT_FALSE(tune.midi.isEmpty()) << name;
        const auto kind = std::find_if(std::begin(TuneKinds), std::end(TuneKinds),
                                       [&](const TuneKind &k) { return k.name.match(tune.name).hasMatch(); });
        ASSERT_NE(kind, std::end(TuneKinds)) << "a tune file the game never plays: " << name;
        const Measured m = measure(tune.sound);
        EXPECT_GT(m.peak, 0.05f) << name << " must sound";
        EXPECT_LT(m.peak, 1.0f) << name << " must not clip";
        EXPECT_GE(m.soundingSeconds, kind->shortest) << name << " (" << kind->what << ")";
        EXPECT_LE(m.soundingSeconds, kind->longest) << name << " (" << kind->what << ")";
        if (std::string(kind->what) == "match tune") {
            EXPECT_TRUE(matchTunes.insert(tune.midi).second) << name << " is the same as another pair's";
        }
    }
    EXPECT_EQ(matchTunes.size(), 36u);
}

// A tune whose energy lies high in the treble pierces, however loud it measures.
TEST(BuiltTunesTest, NoTuneCarriesMoreThanThirtyPercentOfItsEnergyAboveFourKilohertz)
{
    const std::vector<RenderedTune> &tunes = renderedBuiltTunes();
    ASSERT_EQ(tunes.size(), 186u);
    for (const RenderedTune &tune : tunes)
        EXPECT_LE(energyShareAbove(trebleLine, tune.sound), mostTrebleShare) << tune.name.toStdString();
}

// ---- The tunes' instruments, read once and kept ----

// Samples read on demand could end elsewhere than the soundfont's own, and
// fewer voices could cut notes off: every tune, played one after another as
// in a game, must come out bit for bit as with the whole soundfont in memory.
TEST(BuiltTunesTest, InstrumentsReadOnDemandSoundSampleForSampleAsTheWholeSoundfont)
{
    const std::vector<RenderedTune> &tunes = renderedBuiltTunes();
    ASSERT_EQ(tunes.size(), 186u);
    ReferenceSynthesizer whole(false);
    ASSERT_TRUE(whole.ready());
    for (const RenderedTune &tune : tunes) {
        const std::string name = tune.name.toStdString();
        const Stereo &played = tune.sound;
        const Stereo expected = whole.render(tune.midi);
        ASSERT_EQ(played.left.size(), expected.left.size()) << name << " lasts as long";
        const auto apart = std::mismatch(played.left.begin(), played.left.end(), expected.left.begin());
        EXPECT_EQ(apart.first, played.left.end()) << name << " differs on the left from sample "
                                                  << (apart.first - played.left.begin());
        EXPECT_EQ(played.right, expected.right) << name << " differs on the right";
    }
}

// A tune whose instrument was not in memory would read the soundfont on the
// audio thread, and it would come late. Every reading of the soundfont is
// counted: none may happen while the tunes play, from the first tune on and
// after many; the instruments that no tune uses show that the count sees a read.
TEST(BuiltTunesTest, EveryInstrumentOfTheTunesIsInMemoryBeforeTheFirstTuneAndStays)
{
    platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    const int readsAtStart = platform::FluidSynthDevice::soundFontOpenings();
    const QStringList names = builtTuneNames();
    ASSERT_EQ(names.size(), 186);
    std::set<platform::MidiProgram> used;
    for (const QString &name : names) {
        const QByteArray midi = builtTune(name);
        used.merge(platform::instrumentsUsed(midi));
        render(device, midi);
        EXPECT_EQ(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart) << name.toStdString();
    }
    std::mt19937 draw(11);
    for (int played = 0; played < 100; ++played) {
        const QString &name = names[int(draw() % unsigned(names.size()))];
        render(device, builtTune(name), 1.0);
        ASSERT_EQ(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart) << "after " << played << ": "
                                                                             << name.toStdString();
    }

    for (int program = 0; program < 128; ++program)
        if (!used.count({0, program, false}))
            render(device, oneNoteMidi(1, program));
    EXPECT_GT(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart)
        << "the instruments no tune uses were already in memory, or their reading went uncounted";
}

// Goes into a folder for as long as it lives, and back to where the test was
// however the test ends, so that a failing assertion leaves no later test in
// a folder that is gone.
class InFolder {
public:
    explicit InFolder(const QString &folder) : entered(QDir::setCurrent(folder)) {}
    ~InFolder() { QDir::setCurrent(startedIn); }
    InFolder(const InFolder &) = delete;
    InFolder &operator=(const InFolder &) = delete;

    const QString startedIn = QDir::currentPath();
    const bool entered;
};

// The game and its probes hand the desktop services the run folder once; the
// tunes, the help and the instruments the sequencer reads ahead must all come
// from it, wherever the program was started. A probe whose sequencer read them
// from elsewhere measured a game without its instruments.
TEST(DesktopServicesTest, TheRunFolderGivenOnceServesTheTunesTheHelpAndTheInstruments)
{
    QTemporaryDir elsewhere;
    const InFolder startedElsewhere(elsewhere.path());
    ASSERT_TRUE(startedElsewhere.entered);
    DesktopServices desktop(QStringLiteral(RUN_DIR), platform::FluidSynthDevice::Output::Offline);
    ASSERT_TRUE(desktop.sequencer.waitUntilReady());
    const int readsAtStart = platform::FluidSynthDevice::soundFontOpenings();
    for (const char *tune : {"0.MID", "14.MID", "31C.MID", "74.MID"}) {
        render(desktop.sequencer, builtTune(QString::fromLatin1(tune)), 1.0);
        EXPECT_EQ(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart)
            << tune << ": an instrument was read from the soundfont while the tune played";
    }

    Program program(desktop.services);
    program.zuno.mnuShowHelp->click();
    ASSERT_NE(desktop.help.window(), nullptr);
    EXPECT_TRUE(desktop.help.window()->toPlainText().contains(QStringLiteral("How to play")))
        << desktop.help.window()->toPlainText().toStdString();
}

// Under a tune's name in the run folder there may sit what is no tune: a link
// to a pipe that nobody writes to (reading it waited for ever, and the first
// tune with it), a link to an endless device (reading it filled the memory) and
// a MIDI file far over a tune's size. The loader passes them over as the tune
// player does, and still has every real tune's instrument in memory before the
// first tune; the instruments that only the over-large file asks for it leaves
// in the soundfont.
TEST(BuiltTunesTest, TheLoaderPassesOverWhatIsNoTuneAndKeepsEveryRealTunesInstrument)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList names = builtTuneNames();
    ASSERT_EQ(names.size(), 186);
    std::set<platform::MidiProgram> used;
    for (const QString &name : names) {
        ASSERT_TRUE(QFile::link(QDir(QStringLiteral(RUN_DIR)).filePath(name), folder.filePath(name)));
        used.merge(platform::instrumentsUsed(builtTune(name)));
    }
    // One note of every instrument that no tune uses.
    std::vector<int> unusedPrograms;
    QByteArray everyUnusedInstrument;
    for (int program = 0; program < 128; ++program) {
        if (used.count({0, program, false}))
            continue;
        unusedPrograms.push_back(program);
        everyUnusedInstrument += midiBytes({0x00, 0xC0, program, 0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0});
    }
    ASSERT_FALSE(unusedPrograms.empty());

    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, folder.filePath(QStringLiteral("77.MID"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("78.MID"))));
    QFile oversized(folder.filePath(QStringLiteral("79.MID")));
    ASSERT_TRUE(oversized.open(QIODevice::WriteOnly));
    ASSERT_GT(oversized.write(midiFileWithTrack(everyUnusedInstrument + midiBytes({0x00, 0xFF, 0x2F, 0x00}))), 0);
    ASSERT_TRUE(oversized.resize(platform::TuneSizeLimit + 1));   // the rest of it a hole
    oversized.close();

    platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline, folder.path());
    ASSERT_TRUE(device.waitUntilReady());
    const int readsAtStart = platform::FluidSynthDevice::soundFontOpenings();
    for (const QString &name : names) {
        render(device, builtTune(name));
        ASSERT_EQ(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart)
            << name.toStdString() << " read an instrument from the soundfont while it played";
    }
    for (int program : unusedPrograms)
        render(device, oneNoteMidi(1, program));
    EXPECT_GT(platform::FluidSynthDevice::soundFontOpenings(), readsAtStart)
        << "the instruments of the over-large file were read from it";
}
