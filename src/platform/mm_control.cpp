/*
 * Records each property set and command in a bounded log, and drives a sequencer device for open,
 * play and close. setFileName keeps the name; open looks it up in the tune folder without regard
 * to case, reads it and opens the device; play reaches the device only after an open that
 * succeeded.
 */
#include "mm_control.h"

#include "tune_file.h"

namespace platform {

namespace {
QString flag(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
} // namespace

MMControl::MMControl(SequencerDevice *sequencer, const QDir &tuneFolder) : device(sequencer), folder(tuneFolder) {}

void MMControl::record(const QString &entry)
{
    // The oldest entry goes first, so the log never holds more than LogLimit entries.
    if (sent.size() >= LogLimit)
        sent.removeFirst();
    sent << entry;
}

void MMControl::setShareable(bool value) { record(QStringLiteral("Shareable=") + flag(value)); }

void MMControl::setVisible(bool value) { record(QStringLiteral("Visible=") + flag(value)); }

void MMControl::setDeviceType(const QString &value) { record(QStringLiteral("DeviceType=") + value); }

void MMControl::setWait(bool value) { record(QStringLiteral("Wait=") + flag(value)); }

void MMControl::setFileName(const QString &value)
{
    fileName = value;
    record(QStringLiteral("FileName=") + value);
}

QString MMControl::findFile(const QDir &folder, const QString &name)
{
    // Only a bare name is looked up: a path in it never leaves the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    // The exact name is tried first; only then is the folder listed and compared without regard to
    // case, so Tune.MID finds tune.mid.
    if (folder.exists(name))
        return folder.filePath(name);
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return {};
}

void MMControl::setCommand(const QString &command)
{
    record(QStringLiteral("Command=") + command);
    if (!device)
        return;
    if (command.compare(QLatin1String("close"), Qt::CaseInsensitive) == 0) {
        device->close();
        isOpen = false;
    } else if (command.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0) {
        // A file that is missing or unreadable leaves the device closed: that tune is silent.
        const QString path = findFile(folder, fileName);
        const std::optional<QByteArray> tune = path.isEmpty() ? std::nullopt : readTuneFile(path);
        // An empty file counts as a failed open, and a failed open also stops an earlier tune from
        // playing, since isOpen turns false.
        isOpen = tune && !tune->isEmpty() && device->open(*tune);
    } else if (command.compare(QLatin1String("play"), Qt::CaseInsensitive) == 0) {
        if (isOpen)
            device->play();
    }
}

} // namespace platform
