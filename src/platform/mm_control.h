// The multimedia control that every tune of the game goes through. The game
// sets properties and sends commands, and never reads a result; the control
// keeps the ordered log of what it was sent, for tests to read.
#pragma once

#include "sequencer_device.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace platform {

class MMControl {
public:
    // device may be null: then the control is silent but still keeps its log.
    // Tune files are looked up in folder.
    MMControl(SequencerDevice *device, const QDir &folder);

    void setShareable(bool value);
    void setVisible(bool value);
    void setDeviceType(const QString &value);
    void setWait(bool value);
    void setFileName(const QString &value);
    // "close", "Open" or "play", in any letter case.
    void setCommand(const QString &command);

    // The latest LogLimit sets and commands: enough for any test to read, and
    // bounded for a game that runs for days.
    const QStringList &log() const { return sent; }
    void clearLog() { sent.clear(); }
    static constexpr int LogLimit = 4096;

    // Finds a bare file name in the folder without regard to letter case.
    static QString findFile(const QDir &folder, const QString &name);

private:
    void record(const QString &entry);

    SequencerDevice *device;
    QDir folder;
    QStringList sent;
    QString fileName;
    bool isOpen = false;
};

} // namespace platform
