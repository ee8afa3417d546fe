// What the game costs while it waits for a click, with a real sound server, and
// how fast a click after a long rest reaches the speakers; a bare Qt window is
// measured the same way beside it.
//
// At rest: the growth of utime + stime (/proc/PID/stat) of the game and of the
// sound server's processes over 20 s, a few seconds after the intro has ended,
// and the game's context switches a second (all its threads). Wake-up: five
// clicks on face-down tiles through the XTest extension, each after 12 s of
// silence; the time from the button's release to the first sample above
// silence that the server's default sink plays, recorded from its monitor.
//
// Needs a display (e.g. Xvfb) and a PulseAudio server, or PipeWire's PulseAudio
// service, whose default sink is a null sink, plus `parec` (pulseaudio-utils).
// From the run folder, naming the sound server's processes:
//   cd build/game && PULSE_SERVER=unix:/path/to/pulse/native ../bench/rest_probe $(pgrep -x pulseaudio)
#include "bare_window.h"

#include "game/desktop_services.h"
#include "game/program.h"
#include "platform/platform_messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#include <csignal>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rate = 44100;
constexpr double RestSeconds = 20;
constexpr double SilenceBeforeClick = 12;
constexpr int Clicks = 5;
// A sample of the 16-bit monitor above this is sound.
constexpr int SilenceLevel = 2;
// Frames arriving this much later than their run's count says start a new run.
constexpr auto RunBreak = std::chrono::milliseconds(10);

double secondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// ---- the children: the game, or the bare window ----

// The game as main.cpp builds it, speaking through the desktop's sound server;
// once it is on the screen it names two face-down tiles of different ordinary
// pairs, in screen pixels, for the clicks.
int game(QApplication &app)
{
    DesktopServices desktop;
    // The tunes sit in the run folder, the current one, not beside this probe.
    desktop.services.runFolder = QDir::current();
    Program program(desktop.services);
    program.start();
    QTimer::singleShot(1000, &app, [&program] {
        const QPoint a = program.zuno.G[1]->mapToGlobal(program.zuno.G[1]->rect().center());
        const QPoint b = program.zuno.G[3]->mapToGlobal(program.zuno.G[3]->rect().center());
        std::printf("tiles %d %d %d %d\n", a.x(), a.y(), b.x(), b.y());
        std::fflush(stdout);
    });
    return app.exec();
}

int bare(QApplication &app)
{
    QMainWindow window;
    furnishBareWindow(window);
    window.show();
    return app.exec();
}

// ---- what a process costs ----

long clockTicks(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold blanks: utime and stime are the 14th and 15th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : 0;
}

// Context switches so far of each thread of the process, by thread id.
std::map<QString, long> contextSwitches(pid_t pid)
{
    std::map<QString, long> byThread;
    for (const QString &task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/%1/task/%2/status").arg(pid).arg(task));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                byThread[task] += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return byThread;
}

struct Cost {
    double cpuPercent = 0;        // of one core
    double serverCpuPercent = 0;  // of one core, all the server's processes
    double switchesPerSecond = 0;
};

// Threads come and go (a sound stream's among them): they are looked at every
// 50 ms, and each counts from its first look to its last.
Cost measureRest(pid_t pid, const std::vector<pid_t> &server)
{
    auto serverTicks = [&] {
        long ticks = 0;
        for (pid_t p : server)
            ticks += clockTicks(p);
        return ticks;
    };
    const long ticks = clockTicks(pid), serverBefore = serverTicks();
    std::map<QString, std::pair<long, long>> switches;   // first and last look
    const Clock::time_point start = Clock::now();
    do {
        for (const auto &[thread, count] : contextSwitches(pid)) {
            auto seen = switches.try_emplace(thread, count, count).first;
            seen->second.second = count;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (secondsSince(start) < RestSeconds);
    const double seconds = secondsSince(start);
    const double tick = double(sysconf(_SC_CLK_TCK));
    Cost cost;
    cost.cpuPercent = 100.0 * double(clockTicks(pid) - ticks) / tick / seconds;
    cost.serverCpuPercent = 100.0 * double(serverTicks() - serverBefore) / tick / seconds;
    long switched = 0;
    for (const auto &[thread, looks] : switches)
        switched += looks.second - looks.first;
    cost.switchesPerSecond = double(switched) / seconds;
    return cost;
}

// ---- what the sink plays ----

// Records the default sink's monitor and keeps, for every frame, whether it
// sounds. The monitor's frames come at the sink's own steady pace, so a
// frame's moment is the moment its run of frames began plus its count in the
// run, and that beginning is the earliest that every arrival of the run allows.
// A server may stop the monitor while its sink idles (PipeWire does): frames
// then arrive later than their count says, and a new run begins.
class SinkRecording {
public:
    SinkRecording()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        recorder = ::fork();
        if (recorder == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
            ::execlp("parec", "parec", "--raw", "--format=s16le", "--channels=2", "--rate=44100",
                     "--latency-msec=2", "--device=@DEFAULT_MONITOR@", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        if (recorder < 0) {
            ::close(ends[0]);
            return;
        }
        output = ends[0];
        reader = std::thread([this] { read(); });
    }
    ~SinkRecording()
    {
        if (recorder > 0) {
            ::kill(recorder, SIGTERM);   // the reader then sees the end of its output
            ::waitpid(recorder, nullptr, 0);
        }
        if (reader.joinable())
            reader.join();
        if (output >= 0)
            ::close(output);
    }
    SinkRecording(const SinkRecording &) = delete;
    SinkRecording &operator=(const SinkRecording &) = delete;

    // Whether the recorder started and has delivered a frame.
    bool recording()
    {
        const Clock::time_point asked = Clock::now();
        while (secondsSince(asked) < 5) {
            {
                std::lock_guard guard(lock);
                if (!sounding.empty())
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The moment of the last frame that sounded, if any did.
    std::optional<Clock::time_point> lastSound()
    {
        std::lock_guard guard(lock);
        if (lastSoundFrame < 0)
            return std::nullopt;
        return momentOf(lastSoundFrame);
    }

    // Seconds from the given moment to the first frame after it that sounds.
    std::optional<double> firstSoundAfter(Clock::time_point moment)
    {
        std::lock_guard guard(lock);
        for (long frame = 0; frame < long(sounding.size()); ++frame)
            if (sounding[size_t(frame)] && momentOf(frame) > moment)
                return std::chrono::duration<double>(momentOf(frame) - moment).count();
        return std::nullopt;
    }

private:
    struct Run {
        long firstFrame;
        Clock::time_point began;   // the moment of frame 0 had the run gone back that far
    };

    Clock::time_point momentOf(long frame) const
    {
        const auto run = std::find_if(runs.rbegin(), runs.rend(), [frame](const Run &r) { return r.firstFrame <= frame; });
        return run->began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(frame) / Rate));
    }

    void read()
    {
        constexpr int FrameBytes = 4;
        std::vector<int16_t> samples(2 * 256);
        size_t held = 0;   // bytes of a frame cut in two by the pipe
        for (;;) {
            const ssize_t got = ::read(output, reinterpret_cast<char *>(samples.data()) + held,
                                       samples.size() * sizeof(int16_t) - held);
            if (got <= 0)
                break;
            const Clock::time_point arrived = Clock::now();
            held += size_t(got);
            const size_t frames = held / FrameBytes;
            std::lock_guard guard(lock);
            for (size_t i = 0; i < frames; ++i) {
                const bool sounds = std::abs(samples[2 * i]) > SilenceLevel || std::abs(samples[2 * i + 1]) > SilenceLevel;
                if (sounds)
                    lastSoundFrame = long(sounding.size());
                sounding.push_back(sounds);
            }
            const Clock::time_point began =
                arrived - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(sounding.size()) / Rate));
            if (runs.empty() || began > runs.back().began + RunBreak)
                runs.push_back({long(sounding.size() - frames), began});
            else if (began < runs.back().began)
                runs.back().began = began;
            std::memmove(samples.data(), reinterpret_cast<char *>(samples.data()) + frames * FrameBytes,
                         held - frames * FrameBytes);
            held -= frames * FrameBytes;
        }
    }

    pid_t recorder = -1;
    int output = -1;
    std::thread reader;
    std::mutex lock;
    std::vector<bool> sounding;
    long lastSoundFrame = -1;
    std::vector<Run> runs;
};

// ---- clicks through the XTest extension, without its own library ----

class Pointer {
public:
    Pointer() : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const char name[] = "XTEST";
        xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
            connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
        usable = reply && reply->present;
        std::free(reply);
    }
    ~Pointer() { xcb_disconnect(connection); }
    Pointer(const Pointer &) = delete;
    Pointer &operator=(const Pointer &) = delete;

    bool available() const { return usable; }

    // Moves to the place and clicks the first button; returns the moment the
    // server had taken the release.
    Clock::time_point click(int x, int y)
    {
        fakeInput(XCB_MOTION_NOTIFY, 0, x, y);
        fakeInput(XCB_BUTTON_PRESS, 1);
        roundTrip();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        fakeInput(XCB_BUTTON_RELEASE, 1);
        roundTrip();
        return Clock::now();
    }

private:
    // The extension's FakeInput request, laid out as its protocol defines it.
    struct FakeInput {
        uint8_t majorOpcode = 0, minorOpcode = 0;
        uint16_t length = 0;
        uint8_t type = 0, detail = 0;
        uint8_t pad0[2] = {};
        uint32_t time = 0;   // at once
        uint32_t root = 0;
        uint8_t pad1[8] = {};
        int16_t rootX = 0, rootY = 0;
        uint8_t pad2[7] = {};
        uint8_t deviceId = 0;
    };
    static_assert(sizeof(FakeInput) == 36);

    void fakeInput(uint8_t type, uint8_t detail, int x = 0, int y = 0)
    {
        static xcb_extension_t xtest = {"XTEST", 0};
        static const xcb_protocol_request_t request = {1, &xtest, 2 /* FakeInput */, 1};
        FakeInput body;
        body.type = type;
        body.detail = detail;
        body.root = root;
        body.rootX = int16_t(x);
        body.rootY = int16_t(y);
        iovec parts[3] = {{}, {}, {&body, sizeof body}};
        xcb_send_request(connection, 0, parts + 2, &request);
    }

    void roundTrip() { std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    xcb_connection_t *connection;
    xcb_window_t root = 0;
    bool usable = false;
};

// ---- the measurement ----

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Waits until the sink has been silent for the given time, or gives up.
bool waitForSilence(SinkRecording &sink, double seconds, double atMost)
{
    const Clock::time_point start = Clock::now();
    while (secondsSince(start) < atMost) {
        const std::optional<Clock::time_point> last = sink.lastSound();
        const double silent = last ? std::chrono::duration<double>(Clock::now() - *last).count() : secondsSince(start);
        if (silent >= seconds)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

int measure(const char *self, const std::vector<pid_t> &server)
{
    Pointer pointer;
    if (!pointer.available()) {
        std::fprintf(stderr, "needs a display with the XTest extension\n");
        return 1;
    }
    QProcess zuno;
    zuno.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    zuno.start(QString::fromLocal8Bit(self), {QStringLiteral("game")});
    int tiles[4] = {};
    if (!zuno.waitForReadyRead(30000) ||
        std::sscanf(zuno.readLine().constData(), "tiles %d %d %d %d", &tiles[0], &tiles[1], &tiles[2], &tiles[3]) != 4) {
        std::fprintf(stderr, "the game did not come up\n");
        return 1;
    }
    // The intro is heard to its end; the recording then stops, since a
    // recorded monitor keeps the server at work for the recorder.
    bool introHeard = false;
    {
        SinkRecording intro;
        if (!intro.recording()) {
            std::fprintf(stderr, "parec records nothing from the default sink's monitor\n");
            return 1;
        }
        const Clock::time_point started = Clock::now();
        while (!intro.lastSound() && secondsSince(started) < 30)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        introHeard = intro.lastSound().has_value();
        waitForSilence(intro, 2, 60);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Cost game = measureRest(pid_t(zuno.processId()), server);

    std::vector<double> latencies;
    int missed = 0;
    {
        SinkRecording sink;
        sink.recording();
        for (int click = 0; click < Clicks; ++click) {
            waitForSilence(sink, SilenceBeforeClick, 60);
            const int *tile = tiles + 2 * (click % 2);
            const Clock::time_point released = pointer.click(tile[0], tile[1]);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (const std::optional<double> latency = sink.firstSoundAfter(released))
                latencies.push_back(*latency * 1000);
            else
                ++missed;
        }
    }
    zuno.terminate();
    zuno.waitForFinished();

    QProcess window;
    window.start(QString::fromLocal8Bit(self), {QStringLiteral("bare")});
    window.waitForStarted();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const Cost bareWindow = measureRest(pid_t(window.processId()), server);
    window.terminate();
    window.waitForFinished();

    std::printf("intro heard in the sink: %s\n", introHeard ? "yes" : "no");
    std::printf("%-24s %10s %12s %12s\n", "at rest, 20 s", "CPU %", "server CPU %", "switches/s");
    std::printf("%-24s %10.2f %12.2f %12.0f\n", "game", game.cpuPercent, game.serverCpuPercent, game.switchesPerSecond);
    std::printf("%-24s %10.2f %12.2f %12.0f\n", "bare Qt window", bareWindow.cpuPercent,
                bareWindow.serverCpuPercent, bareWindow.switchesPerSecond);
    std::printf("click to first sound after %.0f s at rest, ms:", SilenceBeforeClick);
    for (double ms : latencies)
        std::printf(" %.1f", ms);
    std::printf("  median %.1f", median(latencies));
    if (missed)
        std::printf("  (%d clicks brought no sound)", missed);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    platform::quietPlatformMessages();
    if (argc >= 2 && (std::strcmp(argv[1], "game") == 0 || std::strcmp(argv[1], "bare") == 0)) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
        QApplication app(argc, argv);
        platform::displayConnected();
        return std::strcmp(argv[1], "game") == 0 ? game(app) : bare(app);
    }
    std::vector<pid_t> server;
    for (int i = 1; i < argc; ++i)
        server.push_back(pid_t(std::atoi(argv[i])));
    if (server.empty()) {
        std::fprintf(stderr, "usage: rest_probe <pid of each sound server process>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    return measure(argv[0], server);
}
