// The game's resident memory against the smallest Qt Widgets main window with
// a menu bar, each measured in a process of its own in the same run: the game
// at rest after start-up (window painted, soundfont loaded), and again after
// every tune in the folder has been played once, and once more with a full
// Expert board of faces on the screen, with where the game's memory lies. Under a display (e.g. Xvfb), from the run folder:
//   cd build/game && xvfb-run -a ../bench/memory_probe
#include "bare_window.h"
#include "full_board.h"

#include "game/desktop_services.h"
#include "game/program.h"
#include "platform/fluid_synth_device.h"
#include "platform/platform_messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

// A field of /proc/self/status in KiB, e.g. "VmRSS".
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Resident KiB per mapping, largest first: shared libraries by name, the heap,
// and anonymous mappings together.
std::vector<std::pair<long, QString>> residentByMapping()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    std::map<QString, long> kib;
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ \\S+ \\S+ \\S+ \\S+\\s*(.*)$"));
    QString current;
    for (const QByteArray &raw : smaps.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw);
        const auto match = header.match(line);
        if (match.hasMatch()) {
            current = match.captured(1).isEmpty() ? QStringLiteral("[anonymous]") : QFileInfo(match.captured(1)).fileName();
            if (match.captured(1).startsWith('['))
                current = match.captured(1);
        } else if (line.startsWith(QLatin1String("Rss:"))) {
            kib[current] += line.mid(4).trimmed().split(' ').first().toLong();
        }
    }
    std::vector<std::pair<long, QString>> sorted;
    for (const auto &[name, size] : kib)
        sorted.emplace_back(size, name);
    std::sort(sorted.rbegin(), sorted.rend());
    return sorted;
}

// Calls back once, a little after the watched widget's first paint, so that
// the window has settled.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> then) : action(std::move(then)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(500, action);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action;
    bool seen = false;
};

void playEveryTune(platform::FluidSynthDevice &device)
{
    const QDir folder = QDir::current();
    constexpr int block = 1024;
    std::vector<float> left(block), right(block);
    for (const QString &name : folder.entryList({QStringLiteral("*.MID"), QStringLiteral("*.mid")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        device.close();
        device.open(file.readAll());
        device.play();
        for (int frames = 0; device.isPlaying() && frames < 60 * platform::FluidSynthDevice::SampleRate; frames += block)
            device.render(left.data(), right.data(), block);
    }
    device.close();
}

int bareWindow(QApplication &app)
{
    QMainWindow window;
    furnishBareWindow(window);
    AfterFirstPaint measure([&] {
        std::printf("rest %ld\n", statusKiB("VmRSS"));
        app.quit();
    });
    window.centralWidget()->installEventFilter(&measure);
    window.show();
    return app.exec();
}

int game(QApplication &app)
{
    // The tunes sit in the run folder, the current one, not beside this probe.
    DesktopServices desktop(QDir::currentPath(), platform::FluidSynthDevice::Output::Offline);
    platform::FluidSynthDevice &sequencer = desktop.sequencer;
    Program program(desktop.services);
    AfterFirstPaint measure([&] {
        const bool loaded = sequencer.waitUntilReady();
        QApplication::processEvents();
        std::printf("soundfont %s\n", loaded ? "loaded" : "missing");
        std::printf("rest %ld\n", statusKiB("VmRSS"));
        playEveryTune(sequencer);
        QApplication::processEvents();
        std::printf("tunes %ld\n", statusKiB("VmRSS"));
        revealFullExpertBoard(program.zuno);
        program.zuno.Timer2_Timer();
        QElapsedTimer painting;
        painting.start();
        while (painting.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        std::printf("faces %ld\n", statusKiB("VmRSS"));
        std::printf("peak %ld\n", statusKiB("VmHWM"));
        const auto mappings = residentByMapping();
        for (size_t i = 0; i < mappings.size() && i < 12; ++i)
            std::printf("where %ld %s\n", mappings[i].first, qPrintable(mappings[i].second));
        app.quit();
    });
    program.zuno.form->installEventFilter(&measure);
    program.start();
    return app.exec();
}

// Runs this program as a child in the given mode and returns its lines.
QStringList child(const char *self, const char *mode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QString::fromLocal8Bit(self), {QString::fromLatin1(mode)});
    process.waitForFinished(600000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

long valueOf(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines)
        if (line.startsWith(key + ' '))
            return line.section(' ', 1, 1).toLong();
    return -1;
}

int compare(const char *self)
{
    const QStringList bare = child(self, "bare");
    const QStringList zuno = child(self, "game");
    const double bareMiB = valueOf(bare, QStringLiteral("rest")) / 1024.0;
    if (bareMiB <= 0 || valueOf(zuno, QStringLiteral("rest")) < 0) {
        std::fprintf(stderr, "a child did not report; is there a display?\n");
        return 1;
    }
    std::printf("bare Qt window at rest      %7.1f MiB\n", bareMiB);
    for (const auto &[key, what] : {std::pair{"rest", "game at rest after start-up"},
                                    std::pair{"tunes", "game after every tune once "},
                                    std::pair{"faces", "and with every face shown  "},
                                    std::pair{"peak", "game peak (VmHWM)          "}}) {
        const double mib = valueOf(zuno, QString::fromLatin1(key)) / 1024.0;
        std::printf("%s %7.1f MiB  %.2fx the bare window\n", what, mib, mib / bareMiB);
    }
    for (const QString &line : zuno)
        if (line.startsWith(QLatin1String("soundfont ")))
            std::printf("%s\n", qPrintable(line));
    std::printf("where the game's memory lies after the tunes (KiB):\n");
    for (const QString &line : zuno)
        if (line.startsWith(QLatin1String("where ")))
            std::printf("  %8s  %s\n", qPrintable(line.section(' ', 1, 1)), qPrintable(line.section(' ', 2)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 1)
        return compare(argv[0]);
    platform::quietPlatformMessages();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    platform::displayConnected();
    if (std::strcmp(argv[1], "bare") == 0)
        return bareWindow(app);
    if (std::strcmp(argv[1], "game") == 0)
        return game(app);
    std::fprintf(stderr, "usage: memory_probe [bare|game]\n");
    return 2;
}
