// The game's sound as players hear it: through the desktop's sound client to a
// real sound server that each test starts for itself, recorded from the
// server's sink. What the sink plays against the offline render, what the
// server holds once the game rests, and how the game fares when the server is
// killed, frozen or drops the game. Every test runs against each family of
// server installed here: PulseAudio, and PipeWire with its PulseAudio service.
#include "built_tunes.h"
#include "scripted_services.h"
#include "sink_recording.h"
#include "sound_server.h"

#include "game/program.h"
#include "platform/fluid_sound_output.h"
#include "platform/fluid_synth_device.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::FluidSynthDevice;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// The tune as the offline device renders it, from its first frame to the last
// that is not below hearing.
Stereo offlineRender(const QByteArray &midi)
{
    FluidSynthDevice device(FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR));
    if (!device.waitUntilReady())
        return {};
    Stereo sound = render(device, midi);
    size_t audible = sound.left.size();
    while (audible > 0 && std::fabs(sound.left[audible - 1]) < FluidSynthDevice::InaudibleLevel &&
           std::fabs(sound.right[audible - 1]) < FluidSynthDevice::InaudibleLevel)
        --audible;
    sound.left.resize(audible);
    sound.right.resize(audible);
    return sound;
}

bool soundsAt(const std::vector<float> &left, const std::vector<float> &right, size_t frame)
{
    return std::fabs(left[frame]) > SinkRecording::SilenceLevel || std::fabs(right[frame]) > SinkRecording::SilenceLevel;
}

long firstSounding(const std::vector<float> &left, const std::vector<float> &right)
{
    for (size_t i = 0; i < left.size(); ++i)
        if (soundsAt(left, right, i))
            return long(i);
    return -1;
}

long soundingFrames(const std::vector<float> &left, const std::vector<float> &right)
{
    long sounding = 0;
    for (size_t i = 0; i < left.size(); ++i)
        sounding += soundsAt(left, right, i);
    return sounding;
}

double energy(const std::vector<float> &samples, size_t from, size_t count)
{
    double sum = 0;
    for (size_t i = from; i < from + count && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return sum;
}

double decibels(double ratio) { return 10 * std::log10(ratio); }

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds atMost)
{
    const Clock::time_point start = Clock::now();
    while (!condition()) {
        if (Clock::now() - start > atMost)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The CPU this process takes, in percent of one core, over the given time.
double cpuPercentOver(std::chrono::milliseconds span)
{
    const auto used = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = used();
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(span);
    return 100 * (used() - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the call in a child process in a process group of its own, so that a
// signal the call sends to its own group stops the child alone; the call's
// result, or nothing when the child stopped (or had not ended in 5 s).
std::optional<int> inAGroupOfItsOwn(const std::function<int()> &call)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::_exit(call());
    }
    for (int look = 0; child > 0 && look < 500; ++look) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG | WUNTRACED) == child) {
            if (WIFEXITED(status))
                return WEXITSTATUS(status);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return std::nullopt;
}

// The families of sound server installed here, which the tests run against;
// with none of them, a family of none, which fails every test saying what to
// install.
using TestedFamily = std::optional<SoundServerFamily>;

std::vector<TestedFamily> familiesToTest()
{
    std::vector<TestedFamily> families;
    for (SoundServerFamily family : SoundServer::installed())
        families.emplace_back(family);
    if (families.empty())
        families.emplace_back(std::nullopt);
    return families;
}

std::string testName(const TestedFamily &family) { return family ? SoundServer::name(*family) : "NoSoundServer"; }

// How much of a tune as played may differ from the render: the share of its
// blocks that must match, and the seconds of gaps where the server ran dry.
// The game's own client asks for a buffer that does not run dry, so nine
// blocks in ten and a quarter of a second.
struct Tolerance {
    double matching = 0.9;
    double gapSeconds = 0.25;
};

} // namespace

class RealSoundServer : public ::testing::Test {
protected:
    void startServer(const TestedFamily &family)
    {
        ASSERT_TRUE(family) << "no sound server to test the game's sound against: the sound tests need the Debian "
                               "packages "
                            << SoundServer::packages(SoundServerFamily::PulseAudio) << " (PulseAudio), or "
                            << SoundServer::packages(SoundServerFamily::PipeWire) << " (PipeWire)";
        server.emplace(*family);
        const std::string problem = server->start();
        ASSERT_EQ(problem, "");
        server->serveThisProcess();
    }
    void TearDown() override { SoundServer::serveNoProcess(); }

    // Waits until the sink has played the tune started at the given moment and
    // fallen silent again; false when no sound came, or did not end.
    static bool heardToItsEnd(SinkRecording &sink, Clock::time_point started, std::chrono::seconds atMost = 30s)
    {
        return waitUntil(
            [&] {
                const std::optional<Clock::time_point> last = sink.lastSound();
                return last && *last > started && Clock::now() - *last > 500ms;
            },
            atMost);
    }

    // Starts a tune as the game does, cutting off the one before; the moment it started.
    static Clock::time_point play(FluidSynthDevice &device, const QByteArray &midi)
    {
        const Clock::time_point started = Clock::now();
        device.close();
        EXPECT_TRUE(device.open(midi));
        device.play();
        return started;
    }

    // Starts a tune and waits until the sink hears it.
    static void playUntilHeard(FluidSynthDevice &device, SinkRecording &sink, const char *tune)
    {
        const Clock::time_point started = play(device, builtTune(tune));
        ASSERT_TRUE(waitUntil([&] { return sink.firstSoundAfter(started).has_value(); }, 2s)) << tune << " not heard";
    }

    // Plays a tune and expects the sink to hear it from within a second of its
    // start to its end, as the offline device renders it.
    static void expectHeardWhole(FluidSynthDevice &device, SinkRecording &sink, const char *tune, const char *what,
                                 const Tolerance &tolerance = {})
    {
        const QByteArray midi = builtTune(tune);
        const Clock::time_point started = play(device, midi);
        ASSERT_TRUE(heardToItsEnd(sink, started)) << what << ": not heard";
        expectHeardAsRendered(sink, started, midi, what, tolerance);
    }

    // The sink heard the tune started at the given moment from within a second
    // of its start, as the offline device renders it.
    static void expectHeardAsRendered(SinkRecording &sink, Clock::time_point started, const QByteArray &midi,
                                      const char *what, const Tolerance &tolerance = {})
    {
        EXPECT_LT(*sink.firstSoundAfter(started), 1.0) << what << ": seconds from its start to its first sound";
        // The game sends a tune's first frames within milliseconds of its
        // start, and the render sounds from its second millisecond on: a
        // stretch cut right at the start would lose the render's first frame
        // whenever the recording reckons it a little early, and then no block
        // could match. So the stretch begins a little before the start;
        // nothing sounds there, since each caller starts its tune into a
        // silent sink.
        const auto [left, right] = sink.playedSince(started - LeadIn);
        expectTheOfflineRender({left, right}, midi, what, tolerance);
    }

    // What the sink played is the tune as the offline device renders it: the
    // same frames, at the same level. The sink takes the game's float samples
    // as they are, so an aligned stretch of the tune matches the render to
    // the last bit. But a sound server whose buffer ran dry (an underrun, on a
    // heavily loaded machine) plays a moment of silence and the rest of the
    // tune that much later, and what its sink's monitor hands on around such a
    // moment may hold a stretch twice. So the render is looked for in blocks
    // of 20 ms, each where the block before it lay or, failing that, up to
    // 100 ms either side. A block matches when what the sink played there
    // differs from the render by 40 dB less than the block holds: a different
    // note, a shift by a sample, a level 1 dB off, or one channel for the
    // other, is 20 dB off or worse. Of the blocks, and of the gaps, the
    // caller's tolerance says how many may be spoilt (an underrun spoils the
    // block it falls in and perhaps the next); the whole tune as played must
    // stand within 1 dB of the render's level.
    static void expectTheOfflineRender(const Stereo &played, const QByteArray &midi, const char *what,
                                       const Tolerance &tolerance)
    {
        const Stereo expected = offlineRender(midi);
        const long expectedStart = firstSounding(expected.left, expected.right);
        const long playedStart = firstSounding(played.left, played.right);
        ASSERT_GE(expectedStart, 0) << what;
        ASSERT_GE(playedStart, 0) << what << ": nothing reached the sink";
        constexpr long Block = FluidSynthDevice::SampleRate / 50, Lag = FluidSynthDevice::SampleRate / 10;
        const long length = long(expected.left.size()), playedLength = long(played.left.size());
        // How far what was played, from the frame where the render's frame 0
        // lies, differs from the block of the render.
        const auto difference = [&](long offset, long block) {
            if (offset < 0 || offset + block + Block > playedLength)
                return HUGE_VAL;
            double sum = 0;
            for (long i = block; i < block + Block; ++i)
                sum += std::pow(double(played.left[size_t(offset + i)]) - expected.left[size_t(i)], 2) +
                       std::pow(double(played.right[size_t(offset + i)]) - expected.right[size_t(i)], 2);
            return sum;
        };
        const auto bestOffset = [&](long from, long to, long block) {
            long best = from;
            double least = difference(from, block);
            for (long offset = from + 1; offset <= to; ++offset) {
                const double d = difference(offset, block);
                if (d < least) {
                    least = d;
                    best = offset;
                }
            }
            return best;
        };
        const long firstBlock = expectedStart / Block * Block;
        const long start = bestOffset(playedStart - expectedStart - 64, playedStart - expectedStart + 64, firstBlock);
        long offset = start;
        int sounding = 0, matched = 0;
        for (long block = firstBlock; block + Block <= length; block += Block) {
            const double holds = energy(expected.left, size_t(block), Block) + energy(expected.right, size_t(block), Block);
            if (holds < Block * 1e-9)
                continue;
            ++sounding;
            if (decibels(difference(offset, block) / holds) > -40)
                offset = bestOffset(offset - Lag, offset + Lag, block);
            if (decibels(difference(offset, block) / holds) <= -40)
                ++matched;
        }
        ASSERT_GT(sounding, 0) << what;
        EXPECT_GE(matched, int(sounding * tolerance.matching)) << what << ": blocks of 20 ms that match the render";
        EXPECT_LE(double(offset - start) / FluidSynthDevice::SampleRate, tolerance.gapSeconds)
            << what << ": seconds of gaps where the server ran dry";
        const size_t from = size_t(start + expectedStart), to = size_t(std::min(offset + length, playedLength));
        const double level = decibels((energy(played.left, from, to - from) + energy(played.right, from, to - from)) /
                                      (energy(expected.left, 0, size_t(length)) + energy(expected.right, 0, size_t(length))));
        EXPECT_NEAR(level, 0, 1.0) << what << ": level of the whole tune against the render, in dB";
    }

    std::optional<SoundServer> server;
    // How long before a tune's start the stretch compared with its render begins.
    static constexpr auto LeadIn = 50ms;
};

class RealSoundServerTest : public RealSoundServer, public ::testing::WithParamInterface<TestedFamily> {
protected:
    void SetUp() override { startServer(GetParam()); }
};

// A tune that the game plays reaches the sink as the offline render has it,
// and once it has faded the game holds no stream at work on the server and
// costs next to nothing: a stream left open renders silence for ever, and
// keeps the server at work with it.
TEST_P(RealSoundServerTest, ATuneReachesTheSinkAsRenderedAndAtRestTheGameHoldsNothingOnTheServer)
{
    auto sink = std::make_unique<SinkRecording>(server->recorderLatency());
    ASSERT_TRUE(sink->recording()) << "parec (pulseaudio-utils) records nothing from the sink";
    FluidSynthDevice device(FluidSynthDevice::Output::Speakers, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    const QByteArray midi = builtTune("5.MID");
    const Clock::time_point started = play(device, midi);
    ASSERT_TRUE(heardToItsEnd(*sink, started)) << "the match tune of pair 5: not heard";

    // The stream ends (or on PipeWire pauses) a second after the sound has
    // faded below hearing; the sink hears its end a little before that.
    const Clock::time_point ended = *sink->lastSound();
    const bool rests = waitUntil([&] { return server->gameStreamsAtWork() == 0; }, 10s);
    const double restedAfter = std::chrono::duration<double>(Clock::now() - ended).count();
    EXPECT_TRUE(rests) << "streams of the game at work on the server: " << server->gameStreamsAtWork();
    // Measured with every core busy (all the tests at once beside another
    // build): 1.08-1.21 s on either server. A stream that is never closed
    // never rests.
    EXPECT_LT(restedAfter, 2.5) << "seconds from the sink's last sound until the game's stream rested";
    expectHeardAsRendered(*sink, started, midi, "the match tune of pair 5");
    // The recording keeps the server at work; the game itself should not be.
    // Measured with every core busy: 0.05-0.08 % on PulseAudio, 0.32-0.84 %
    // on PipeWire (the paused stream it keeps there); a stream left open
    // takes 7-11 %.
    sink.reset();
    EXPECT_LT(cpuPercentOver(3s), 3.0) << "the game's CPU at rest, in % of a core";
}

// A signal to process 0 goes to the sender's own process group: a freeze of a
// server that is not running would stop the test itself until its time limit.
// The harness refuses it; a child in a group of its own asks, so that without
// the refusal this test fails instead of hanging.
TEST_P(RealSoundServerTest, AServerThatIsNotRunningIsNeitherFrozenNorThawed)
{
    SoundServer neverStarted(*GetParam()), ended(*GetParam());
    ASSERT_EQ(ended.start(), "");
    // Ended from outside, as a server that crashes: the harness still holds its processes.
    for (pid_t process : ended.processIds())
        ::kill(process, SIGKILL);
    const auto allEnded = [&ended] {
        const std::vector<pid_t> processes = ended.processIds();
        return std::all_of(processes.begin(), processes.end(), [](pid_t process) { return process == 0; });
    };
    ASSERT_TRUE(waitUntil(allEnded, 5s)) << "the server's processes did not end";
    server->kill();
    const struct {
        const char *what;
        SoundServer &server;
    } cases[] = {{"never started", neverStarted}, {"killed by the test", *server}, {"ended by itself", ended}};
    for (const auto &c : cases) {
        const std::optional<int> signalled =
            inAGroupOfItsOwn([&c] { return int(c.server.freeze()) | int(c.server.thaw()) << 1; });
        ASSERT_TRUE(signalled.has_value()) << c.what << ": the freeze stopped the process that asked for it";
        EXPECT_EQ(*signalled, 0) << c.what << ": frozen (1), thawed (2) or both (3)";
    }
}

// FluidSynth's own drivers stand in where no PulseAudio server answers; here
// its ALSA driver reaches the same server through ALSA's PulseAudio plugin.
// PulseAudio's package makes that plugin ALSA's default, and a machine
// without it (a PipeWire desktop) has another, so the test says it itself.
TEST_P(RealSoundServerTest, TheDriversThatStandInForTheClientPlayATuneAsRendered)
{
    QTemporaryDir alsa;
    QFile pulseAsDefault(alsa.filePath(QStringLiteral("pulse-as-default.conf")));
    ASSERT_TRUE(pulseAsDefault.open(QIODevice::WriteOnly));
    pulseAsDefault.write("pcm.!default { type pulse }\nctl.!default { type pulse }\n");
    pulseAsDefault.close();
    qputenv("ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf:" + pulseAsDefault.fileName().toLocal8Bit());
    const auto restore = qScopeGuard([] { qunsetenv("ALSA_CONFIG_PATH"); });
    SinkRecording sink(server->recorderLatency());
    ASSERT_TRUE(sink.recording());
    FluidSynthDevice device(std::make_unique<platform::FluidSoundOutput>(
                                FluidSynthDevice::SampleRate, FluidSynthDevice::PeriodFrames, FluidSynthDevice::Periods),
                            QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    // ALSA's buffer here is FluidSynth's three periods of 256 frames, and
    // PipeWire runs its graph in steps of a quarter of a stream's buffer: at
    // such small steps the stream runs dry every half second or so there,
    // each a block or two that does not match (with all the tests at once, 211
    // blocks of 260 matched). The game's own client asks PipeWire for a
    // buffer large enough, and answers wherever PipeWire's PulseAudio service
    // does, so these drivers never play on a desktop like that.
    // On a busy machine so small a buffer runs dry through either server:
    // with every core busy (the whole suite at once beside another build),
    // 133 blocks of 260 matched and the gaps added up to 0.37 s on PipeWire,
    // and to 0.27 s on PulseAudio. A driver that plays nothing, another tune
    // or at another rate matches no block at all.
    expectHeardWhole(device, sink, "5.MID", "the match tune of pair 5 through ALSA", {0.3, 1.0});
}

// A sound server that dies takes the game's stream with it; once a server is
// there again, the next tune is heard.
TEST_P(RealSoundServerTest, AfterTheServerIsKilledMidTuneAndStartedAgainTheNextTuneIsHeard)
{
    FluidSynthDevice device(FluidSynthDevice::Output::Speakers, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    {
        SinkRecording sink(server->recorderLatency());
        ASSERT_TRUE(sink.recording());
        playUntilHeard(device, sink, "0.MID");
        QTest::qWait(300);
        server->kill();
    }
    ASSERT_EQ(server->start(), "");
    SinkRecording sink(server->recorderLatency());
    ASSERT_TRUE(sink.recording());
    expectHeardWhole(device, sink, "5.MID", "the tune after the server's return");
}

// A server restarted in a moment drops the game's connection, and the next
// tune may come well within the second that an output may go without asking
// for frames before it counts as lost: the output knows its stream has
// failed, and the tune goes to a new one.
TEST_P(RealSoundServerTest, ATuneStartedTheMomentTheServerDroppedTheGameIsHeard)
{
    FluidSynthDevice device(FluidSynthDevice::Output::Speakers, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    SinkRecording sink(server->recorderLatency());
    ASSERT_TRUE(sink.recording());
    playUntilHeard(device, sink, "0.MID");
    // The connection ends while the server answers the command, and the next
    // tune starts as soon as it has. PulseAudio's command line ends the
    // game's client; PipeWire has none, and its PulseAudio service ends the
    // client once pw-cli has destroyed the client's connection to the graph.
    ASSERT_TRUE(server->dropTheGame());
    // The tune before has stopped with the connection; the next starts once
    // the sink's recording has caught up with that (its own latency, on a
    // busy machine more), still well within the second, so that the tune's
    // lead-in holds nothing of the tune before.
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<Clock::time_point> last = sink.lastSound();
            return last && Clock::now() - *last > LeadIn + 150ms;
        },
        2s));
    expectHeardWhole(device, sink, "5.MID", "the tune after the dropped connection");
}

// A server that stops answering (stopped, or swapping) while the player turns
// tiles: the window goes on as ever, a tune that cannot start within a second
// of its click is dropped, not heard late when the server wakes, and nothing of
// the game stays on the server once it has woken. PulseAudio is frozen whole,
// one process; PipeWire as a stalled machine would stall it, both the
// PulseAudio service that answers the game and the graph that plays into the
// sink, while its session manager goes on with nothing to do. On PipeWire the
// game rests with a paused stream, so a click there resumes a stream rather
// than opening one.
struct FreezeCase {
    const char *what;
    bool whilePlaying;   // frozen while a phrase sounds, or with the game at rest
    std::chrono::seconds frozen;
};

class FrozenServerTest : public RealSoundServer, public ::testing::WithParamInterface<std::tuple<TestedFamily, FreezeCase>> {
protected:
    void SetUp() override { startServer(std::get<0>(GetParam())); }
};

TEST_P(FrozenServerTest, TheWindowAnswersATuneThatCannotStartInASecondIsDroppedAndNothingStays)
{
    const FreezeCase &c = std::get<1>(GetParam());
    FluidSynthDevice device(FluidSynthDevice::Output::Speakers, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    ScriptedServices outside(&device);
    outside.services.runFolder = QDir(QStringLiteral(RUN_DIR));
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    const auto turn = [&z](int tile) {
        z.G[tile]->click();
        z.Timer3.fire();
    };

    SinkRecording sink(server->recorderLatency());
    ASSERT_TRUE(sink.recording());
    // Tiles 1, 3 and 5 begin three pairs: each plays its pair's opening phrase.
    Clock::time_point clicked = Clock::now();
    turn(1);
    ASSERT_TRUE(waitUntil([&] { return sink.firstSoundAfter(clicked).has_value(); }, 1s)) << "the first phrase";
    if (!c.whilePlaying) {
        ASSERT_TRUE(waitUntil([&] { return server->gameStreamsAtWork() == 0; }, 10s)) << "the game came to rest";
    }

    ASSERT_TRUE(server->freeze());
    QElapsedTimer click;
    click.start();
    clicked = Clock::now();
    turn(3);
    // The click and the window's events, measured with every core busy (all
    // the tests at once beside another build), on either server: a click took
    // 0-7 ms, and the longest gap between events was 21-238 ms. A window that
    // waited for the frozen server would wait at least the second after
    // which the game gives up on it.
    EXPECT_LT(click.elapsed(), 500) << "ms the tile's click took";
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticks.start(20);
    QTest::qWait(int(std::chrono::milliseconds(c.frozen).count()));
    ticks.stop();
    EXPECT_LT(longestGap, 600) << "ms the window went without an event";

    ASSERT_TRUE(server->thaw());
    QTest::qWait(2500);
    // What the server held when it froze it plays as it wakes: the end of the
    // phrase that sounded, and the first frames of the phrase clicked if the
    // game had sent them (it cannot know that the server froze). That is
    // about the buffer the game asks of the server, 1024 frames on
    // PulseAudio and 2048 on PipeWire, where up to 1280 and 2744 frames
    // sounded (two test processes at once); the rest of the phrase, heard
    // seconds after its click, would be far more (the shortest opening phrase
    // sounds for some 51,000), so twice the larger buffer is the bound. When
    // the woken server plays them depends on how busy the machine is, and
    // PulseAudio's sink, catching up on the time it stood still, may play the
    // frames sent during the freeze well after the others: so how much
    // sounded since the click is judged, not when.
    const auto [left, right] = sink.playedSince(clicked);
    EXPECT_LE(soundingFrames(left, right), 4 * FluidSynthDevice::ServerBufferFrames)
        << "frames that sounded from the click on, while the server was frozen and after";
    EXPECT_TRUE(waitUntil([&] { return server->gameStreamsAtWork() == 0; }, 3s))
        << "streams of the game at work on the server at rest: " << server->gameStreamsAtWork();

    clicked = Clock::now();
    turn(5);
    ASSERT_TRUE(waitUntil([&] { return sink.firstSoundAfter(clicked).has_value(); }, 1500ms))
        << "the first phrase after the server woke";
    EXPECT_LT(*sink.firstSoundAfter(clicked), 1.0);
}

INSTANTIATE_TEST_SUITE_P(SoundServers, RealSoundServerTest, ::testing::ValuesIn(familiesToTest()),
                         [](const ::testing::TestParamInfo<TestedFamily> &info) { return testName(info.param); });

INSTANTIATE_TEST_SUITE_P(
    SoundServers, FrozenServerTest,
    ::testing::Combine(::testing::ValuesIn(familiesToTest()),
                       ::testing::Values(FreezeCase{"at rest, for 3 s", false, 3s},
                                         FreezeCase{"while a phrase sounds, for 3 s", true, 3s},
                                         // Longer than the sound client library waits for an answer.
                                         FreezeCase{"at rest, for 32 s", false, 32s})),
    [](const ::testing::TestParamInfo<std::tuple<TestedFamily, FreezeCase>> &info) {
        const FreezeCase &c = std::get<1>(info.param);
        return testName(std::get<0>(info.param)) + "_" + (c.whilePlaying ? "WhilePlaying" : "AtRest") + "For" +
               std::to_string(c.frozen.count()) + "Seconds";
    });
