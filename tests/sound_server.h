// A PulseAudio server of the test's own: its own runtime folder, one null sink
// in the format the game sends (so what the game plays reaches the sink's
// monitor unchanged), and nothing else. The test starts it, kills it, freezes
// and thaws it, and asks it which streams it holds. It needs the Debian
// packages pulseaudio and pulseaudio-utils.
#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <optional>
#include <string>

class SoundServer {
public:
    SoundServer() { QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    ~SoundServer() { kill(); }
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Where clients reach it: the value for PULSE_SERVER.
    QString address() const { return QStringLiteral("unix:") + runtime.path() + QStringLiteral("/pulse/native"); }

    // Starts the server and waits until it answers: "" once it does, or what went wrong.
    std::string start()
    {
        server.setProcessEnvironment(serverEnvironment());
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--system=false"), QStringLiteral("-n"),
                      QStringLiteral("--load=module-null-sink sink_name=null rate=44100 format=float32le channels=2"),
                      QStringLiteral("--load=module-native-protocol-unix"),
                      QStringLiteral("--load=module-cli-protocol-unix")});
        if (!server.waitForStarted(5000))
            return "pulseaudio could not be started (" + server.errorString().toStdString() +
                   "): the sound tests need the Debian packages pulseaudio and pulseaudio-utils";
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (pactl({QStringLiteral("info")}))
                return {};
            if (server.state() == QProcess::NotRunning)
                break;
            QThread::msleep(100);
        }
        return "pulseaudio did not answer: " + server.readAll().toStdString();
    }

    void kill()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        thaw();
        server.kill();
        server.waitForFinished(5000);
    }
    void freeze() { ::kill(pid_t(server.processId()), SIGSTOP); }
    void thaw() { ::kill(pid_t(server.processId()), SIGCONT); }

    // How many streams of the game's client the server holds; -1 when it does not answer.
    int gameStreams()
    {
        const std::optional<QList<int>> streams = ofTheGame(QStringLiteral("sink-inputs"));
        return streams ? int(streams->size()) : -1;
    }

    // Ends the game's connections, as a server that restarts does, but keeps
    // its sink running; false when the server holds none.
    bool dropTheGame()
    {
        const std::optional<QList<int>> clients = ofTheGame(QStringLiteral("clients"));
        if (!clients || clients->isEmpty())
            return false;
        // Only the server's command line, which pacmd speaks, ends a client.
        for (int client : *clients) {
            QProcess pacmd;
            pacmd.setProcessEnvironment(serverEnvironment());
            pacmd.start(QStringLiteral("pacmd"), {QStringLiteral("kill-client"), QString::number(client)});
            if (!pacmd.waitForFinished(5000) || pacmd.exitCode() != 0)
                return false;
        }
        return true;
    }

private:
    // The server's own home and runtime folder, where its command line's socket
    // lies too, and nothing of the desktop it runs on: given a display, it
    // starts a session bus on it for itself, and two servers starting at once
    // so left one of them silent for ten seconds and more.
    QProcessEnvironment serverEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), runtime.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const char *desktop : {"PULSE_SERVER", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QString::fromLatin1(desktop));
        return environment;
    }

    // The indexes of what the server lists of the given kind that belongs to
    // the game's client; nothing when the server does not answer.
    std::optional<QList<int>> ofTheGame(const QString &kind)
    {
        QByteArray listing;
        if (!pactl({QStringLiteral("--format=json"), QStringLiteral("list"), kind}, &listing))
            return std::nullopt;
        QList<int> indexes;
        for (const QJsonValue &item : QJsonDocument::fromJson(listing).array())
            if (item[QStringLiteral("properties")][QStringLiteral("application.name")].toString() == QStringLiteral("Zuno!"))
                indexes << item[QStringLiteral("index")].toInt();
        return indexes;
    }

    bool pactl(const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), address());
        client.setProcessEnvironment(environment);
        client.start(QStringLiteral("pactl"), arguments);
        if (!client.waitForFinished(5000)) {
            client.kill();
            client.waitForFinished();
            return false;
        }
        if (output)
            *output = client.readAllStandardOutput();
        return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
    }

    QTemporaryDir runtime;
    QProcess server;
};
