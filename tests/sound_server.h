// A sound server of the test's own, of either family the game's client meets
// on a desktop: PulseAudio itself, or PipeWire with its PulseAudio service.
// Its own runtime, configuration and state folders, one null sink in the
// format the game sends (so what the game plays reaches the sink's monitor
// unchanged), and nothing else. The test starts it, kills it, freezes and
// thaws it, ends the game's connection, and asks it which streams the game
// holds.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <sys/prctl.h>

enum class SoundServerFamily { PulseAudio, PipeWire };

class SoundServer {
public:
    using Family = SoundServerFamily;

    explicit SoundServer(Family family) : family(family)
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~SoundServer() { kill(); }
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    static const char *name(Family family) { return family == Family::PulseAudio ? "PulseAudio" : "PipeWire"; }
    // The Debian packages a family's server and the tools the test drives it with come in.
    static const char *packages(Family family)
    {
        return family == Family::PulseAudio ? "pulseaudio pulseaudio-utils"
                                            : "pipewire pipewire-pulse wireplumber pulseaudio-utils dbus-daemon";
    }
    // The families whose server is on PATH, which the sound tests run against.
    static std::vector<Family> installed()
    {
        std::vector<Family> found;
        for (Family family : {Family::PulseAudio, Family::PipeWire})
            if (!QStandardPaths::findExecutable(QString::fromLatin1(serverProgram(family))).isEmpty())
                found.push_back(family);
        return found;
    }

    // The latency, in milliseconds, for a recorder of the sink's monitor
    // (SinkRecording). PulseAudio's null sink gives its monitor's frames at
    // once however small the latency, and 2 ms keeps their moments within
    // that. PipeWire runs its whole graph in steps of the smallest latency
    // any stream asks for: at 2 ms (steps of 128 frames) the recorder would
    // set the pace the game plays at; at 20 ms it leaves it to the game.
    int recorderLatency() const { return family == Family::PulseAudio ? 2 : 20; }

    // Makes it the server of the sound clients this process runs or starts
    // (the game's output, the recorder), through their environment: its
    // address, and a cookie of their own in its folder, which the client
    // library reads and, where there is none, makes; in the user's home it
    // would stay behind. The server lets them in as its own user either way.
    void serveThisProcess() const
    {
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(runtime.filePath(QStringLiteral("pulse/native"))));
        qputenv("PULSE_COOKIE", QFile::encodeName(runtime.filePath(QStringLiteral("client-cookie"))));
    }
    static void serveNoProcess()
    {
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_COOKIE");
    }

    // Starts the server and waits until it answers with its null sink as the
    // default: "" once it does, or what went wrong. What it started is ended
    // with it either way.
    std::string start() { return family == Family::PulseAudio ? startPulseAudio() : startPipeWire(); }

    void kill()
    {
        thaw();
        // The last started first: the PulseAudio service before the graph it
        // serves, the session bus last.
        while (!processes.empty()) {
            processes.back()->kill();
            processes.back()->waitForFinished(5000);
            processes.pop_back();
        }
        frozen.fill(nullptr);
    }

    // Stops or wakes the server as a machine that stalls would; false, and no
    // signal sent, when it is not running: the id of a process that is not
    // running reads 0, and a signal to 0 goes to the whole process group, the
    // test's own included. Nothing here allocates, so a forked child may call it.
    bool freeze() { return signalTheServer(SIGSTOP); }
    bool thaw() { return signalTheServer(SIGCONT); }

    // How many streams of the game keep the server at work: on PulseAudio
    // every one, since even a paused stream holds the sink to its short
    // latency; on PipeWire those that play, since there the game keeps one
    // paused between tunes. -1 when the server does not answer.
    int gameStreamsAtWork()
    {
        const std::optional<QJsonArray> streams = ofTheGame(QStringLiteral("sink-inputs"));
        if (!streams)
            return -1;
        int atWork = 0;
        for (const QJsonValue &stream : *streams)
            atWork += family == Family::PulseAudio || !stream[QStringLiteral("corked")].toBool();
        return atWork;
    }

    // Ends the game's connections, as a server that restarts does, but keeps
    // its sink running, and returns once the server has ended them; false
    // when the server holds none, or still lists them after 5 s.
    bool dropTheGame()
    {
        const std::optional<QJsonArray> clients = ofTheGame(QStringLiteral("clients"));
        if (!clients || clients->isEmpty())
            return false;
        for (const QJsonValue &client : *clients) {
            // PulseAudio ends a client only through its command line, which
            // pacmd speaks, and has ended it when pacmd returns. PipeWire's
            // PulseAudio service has no such command line; it ends a client
            // whose own connection to the graph is ended, which pw-cli
            // destroys there, a moment after pw-cli returns. The game's
            // client sees its connection ended by the server either way.
            const bool ended = family == Family::PulseAudio
                                   ? run(QStringLiteral("pacmd"),
                                         {QStringLiteral("kill-client"), QString::number(client[QStringLiteral("index")].toInt())})
                                   : run(QStringLiteral("pw-cli"),
                                         {QStringLiteral("destroy"),
                                          client[QStringLiteral("properties")][QStringLiteral("object.id")].toString()});
            if (!ended)
                return false;
        }
        return poll(100, std::chrono::milliseconds(50), [this] {
            const std::optional<QJsonArray> left = ofTheGame(QStringLiteral("clients"));
            return left && left->isEmpty();
        });
    }

    // The processes of the running server, its session bus included.
    std::vector<pid_t> processIds() const
    {
        std::vector<pid_t> ids;
        for (const auto &process : processes)
            ids.push_back(pid_t(process->processId()));
        return ids;
    }

private:
    static const char *serverProgram(Family family) { return family == Family::PulseAudio ? "pulseaudio" : "pipewire-pulse"; }

    std::string startPulseAudio()
    {
        QProcess &server = launch(QStringLiteral("pulseaudio"),
                                  {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                   QStringLiteral("--system=false"), QStringLiteral("-n"),
                                   QStringLiteral("--load=module-null-sink sink_name=null rate=44100 format=float32le channels=2"),
                                   QStringLiteral("--load=module-native-protocol-unix"),
                                   QStringLiteral("--load=module-cli-protocol-unix")});
        if (!server.waitForStarted(5000))
            return couldNotStart(server);
        frozen = {&server, nullptr};
        return answering();
    }

    // The graph (pipewire) runs at the game's rate, and the null sink too:
    // loaded without a rate it comes up at 48 kHz even so, and the graph would
    // resample what the game plays. The session manager (wireplumber) links
    // streams to the sink; it needs a session bus, and gets one of its own. It
    // looks at no device, so the desktop's sound cards stay the desktop's.
    std::string startPipeWire()
    {
        const QString config = runtime.filePath(QStringLiteral("config"));
        const QString bus = runtime.filePath(QStringLiteral("bus"));
        writeFile(config + QStringLiteral("/pipewire/pipewire.conf.d/rate.conf"),
                  "context.properties = {\n"
                  "    default.clock.rate = 44100\n"
                  "    default.clock.allowed-rates = [ 44100 ]\n"
                  "}\n");
        writeFile(config + QStringLiteral("/wireplumber/main.lua.d/51-no-devices.lua"),
                  "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n");
        writeFile(config + QStringLiteral("/wireplumber/bluetooth.lua.d/51-no-devices.lua"), "bluez_monitor.enabled = false\n");
        // The desktop's session bus configuration would let the bus start the
        // desktop's services on demand; this one lists none.
        writeFile(runtime.filePath(QStringLiteral("bus.conf")),
                  "<busconfig>\n"
                  "  <type>session</type>\n"
                  "  <listen>unix:path=" + bus.toUtf8() + "</listen>\n"
                  "  <auth>EXTERNAL</auth>\n"
                  "  <policy context=\"default\">\n"
                  "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                  "    <allow eavesdrop=\"true\"/>\n"
                  "    <allow own=\"*\"/>\n"
                  "  </policy>\n"
                  "</busconfig>\n");
        // A server killed before leaves its sockets; PipeWire's own take care of themselves.
        QFile::remove(bus);

        QProcess &busDaemon = launch(QStringLiteral("dbus-daemon"),
                                     {QStringLiteral("--nofork"), QStringLiteral("--config-file=") + runtime.filePath(QStringLiteral("bus.conf"))});
        if (std::string problem = startedWith(busDaemon, bus); !problem.empty())
            return problem;
        // The session manager and the PulseAudio service give up at once on a graph that is not there yet.
        QProcess &graph = launch(QStringLiteral("pipewire"), {});
        if (std::string problem = startedWith(graph, runtime.filePath(QStringLiteral("pipewire-0"))); !problem.empty())
            return problem;
        QProcess &sessionManager = launch(QStringLiteral("wireplumber"), {});
        if (!sessionManager.waitForStarted(5000))
            return couldNotStart(sessionManager);
        QProcess &pulse = launch(QStringLiteral("pipewire-pulse"), {});
        if (!pulse.waitForStarted(5000))
            return couldNotStart(pulse);
        frozen = {&pulse, &graph};
        if (std::string problem = answering(); !problem.empty())
            return problem;
        if (!run(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                           QStringLiteral("sink_name=null"), QStringLiteral("rate=44100"),
                                           QStringLiteral("format=float32le"), QStringLiteral("channels=2")}))
            return "the PipeWire of the test would not make a null sink";
        // The default sink is the session manager's to keep: it takes it once it is up.
        const bool nullIsTheDefault = poll(100, std::chrono::milliseconds(100), [this] {
            QByteArray sink;
            return run(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("null")}) &&
                   run(QStringLiteral("pactl"), {QStringLiteral("get-default-sink")}, &sink) && sink.trimmed() == "null";
        });
        if (nullIsTheDefault)
            return {};
        return "the PipeWire of the test did not take its null sink as the default: " + log(sessionManager);
    }

    // Waits until the server answers a client: "" once it does, or what went wrong.
    std::string answering()
    {
        QProcess &server = *frozen[0];
        if (poll(100, std::chrono::milliseconds(100), [this] { return run(QStringLiteral("pactl"), {QStringLiteral("info")}); },
                 [&server] { return server.state() == QProcess::NotRunning; }))
            return {};
        return server.program().toStdString() + " did not answer: " + log(server);
    }

    // Waits until the process has made the file it makes once it serves.
    std::string startedWith(QProcess &process, const QString &file)
    {
        if (!process.waitForStarted(5000))
            return couldNotStart(process);
        if (poll(100, std::chrono::milliseconds(50), [&file] { return QFile::exists(file); },
                 [&process] { return process.state() == QProcess::NotRunning; }))
            return {};
        return process.program().toStdString() +
               (process.state() == QProcess::NotRunning ? " ended at its start: " : " did not start serving: ") + log(process);
    }

    std::string couldNotStart(const QProcess &process) const
    {
        return process.program().toStdString() + " could not be started (" + process.errorString().toStdString() +
               "): the sound tests against " + name(family) + " need the Debian packages " + packages(family);
    }

    // A process of the server, its output kept in a file of the runtime folder.
    QProcess &launch(const QString &program, const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(privateEnvironment());
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(runtime.filePath(program + QStringLiteral(".log")));
        // A test killed at its time limit takes its server with it.
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process->start(program, arguments);
        processes.push_back(std::move(process));
        return *processes.back();
    }

    std::string log(const QProcess &process) const
    {
        QFile output(runtime.filePath(process.program() + QStringLiteral(".log")));
        return output.open(QIODevice::ReadOnly) ? output.readAll().toStdString() : std::string();
    }

    // Asks again after each pause until done() holds, at most attempts times,
    // or until gone() tells that it never will; whether done() came to hold.
    static bool poll(int attempts, std::chrono::milliseconds pause, const std::function<bool()> &done,
                     const std::function<bool()> &gone = [] { return false; })
    {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (done())
                return true;
            if (gone())
                return false;
            QThread::msleep(static_cast<unsigned long>(pause.count()));
        }
        return false;
    }

    static void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }

    bool signalTheServer(int signal)
    {
        if (!frozen[0])
            return false;   // never started, or killed
        for (const QProcess *process : frozen)
            if (process && process->processId() <= 0)
                return false;
        for (const QProcess *process : frozen)
            if (process)
                ::kill(pid_t(process->processId()), signal);
        return true;
    }

    // The server's own home, runtime, configuration and state folders (where
    // its tools find it too), its own session bus, and nothing of the desktop
    // it runs on: given a display,
    // PulseAudio starts a session bus on it for itself, and two servers
    // starting at once so left one of them silent for ten seconds and more;
    // the desktop's PipeWire would take the test's clients, and its session
    // bus would tell the test's session manager of the desktop's devices.
    QProcessEnvironment privateEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *desktop : {"PULSE_SERVER", "PULSE_COOKIE", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH",
                                    "PULSE_CONFIG_PATH", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_CONFIG_DIR",
                                    "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QString::fromLatin1(desktop));
        environment.insert(QStringLiteral("HOME"), runtime.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), runtime.filePath(QStringLiteral("state")));
        if (family == Family::PipeWire)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                               QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("bus")));
        return environment;
    }

    // What the server lists of the given kind that belongs to the game's
    // client; nothing when the server does not answer.
    std::optional<QJsonArray> ofTheGame(const QString &kind)
    {
        QByteArray listing;
        if (!run(QStringLiteral("pactl"), {QStringLiteral("--format=json"), QStringLiteral("list"), kind}, &listing))
            return std::nullopt;
        QJsonArray items;
        for (const QJsonValue &item : QJsonDocument::fromJson(listing).array())
            if (item[QStringLiteral("properties")][QStringLiteral("application.name")].toString() == QStringLiteral("Zuno!"))
                items << item;
        return items;
    }

    // Runs one of the server's tools against it; whether it succeeded.
    bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess tool;
        tool.setProcessEnvironment(privateEnvironment());
        tool.start(program, arguments);
        if (!tool.waitForFinished(5000)) {
            tool.kill();
            tool.waitForFinished();
            return false;
        }
        if (output)
            *output = tool.readAllStandardOutput();
        return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    Family family;
    QTemporaryDir runtime;
    std::vector<std::unique_ptr<QProcess>> processes;   // in the order they were started
    // What a freeze stops, the process that answers the game's client first.
    // PulseAudio is one process. On PipeWire the PulseAudio service
    // (pipewire-pulse) answers the client and the graph (pipewire) plays into
    // the sink, and a machine that stalls stalls both; the session manager
    // goes on, but has nothing to do while the graph is stopped.
    std::array<QProcess *, 2> frozen{};
};
