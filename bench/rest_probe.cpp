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
// Needs a display (e.g. Xvfb). It starts a sound server of its own with a null
// sink, as the sound tests do, of the family named: PulseAudio, or PipeWire
// with its PulseAudio service. From the run folder:
//   cd build/game && xvfb-run -a ../bench/rest_probe pulseaudio    (or pipewire)
#include "bare_window.h"
#include "sink_recording.h"
#include "sound_server.h"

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
constexpr double RestSeconds = 20;
constexpr double SilenceBeforeClick = 12;
constexpr int Clicks = 5;

double secondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// ---- the children: the game, or the bare window ----

// The game as main.cpp builds it, speaking through the desktop's sound server;
// once it is on the screen it names two face-down tiles of different ordinary
// pairs, in screen pixels, for the clicks.
int game(QApplication &app)
{
    // The tunes sit in the run folder, the current one, not beside this probe.
    DesktopServices desktop(QDir::currentPath());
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

int measure(const char *self, SoundServer &soundServer)
{
    const std::vector<pid_t> server = soundServer.processIds();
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
        SinkRecording intro(soundServer.recorderLatency());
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
        SinkRecording sink(soundServer.recorderLatency());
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
    std::optional<SoundServerFamily> family;
    for (SoundServerFamily candidate : {SoundServerFamily::PulseAudio, SoundServerFamily::PipeWire})
        if (argc == 2 && QString::fromLocal8Bit(argv[1]).compare(QString::fromLatin1(SoundServer::name(candidate)), Qt::CaseInsensitive) == 0)
            family = candidate;
    if (!family) {
        std::fprintf(stderr, "usage: rest_probe pulseaudio|pipewire\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    SoundServer server(*family);
    if (const std::string problem = server.start(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    // The game, started from here, and the recorder reach the probe's server.
    server.serveThisProcess();
    return measure(argv[0], server);
}
