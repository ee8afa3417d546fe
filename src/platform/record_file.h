// A file of fixed-length records, numbered from 1. The drive root of the file
// names the game uses ("C:\") is the per-user data folder, so "C:\Dazor.DAT"
// is the file Dazor.DAT there.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace platform {

class RecordFile {
public:
    explicit RecordFile(QString dataFolder);

    // The largest file taken as a record file; anything bigger is not one.
    static constexpr qint64 LargestFile = 1 << 20;
    // A save's temporary file unchanged for this long is a left-over of a save
    // killed before its rename: a save writes its file in moments.
    static constexpr std::chrono::minutes LeftOverAge{10};

    // Opens the file with records of recordLength bytes, creating the folder
    // and an empty file when they are missing. False, with errorString(), when
    // the file cannot be had; reading then gives nothing.
    bool open(const QString &name, int recordLength);

    // Record n as far as the file holds it: fewer bytes, or none, when the
    // file ends sooner. Only a regular file is read, and never waited for.
    QByteArray read(int record);

    // Replaces record n and keeps every other byte of the file. The whole file
    // goes to a temporary file that is then renamed over the old one, so the
    // file always holds the old record or the new one, never part of each.
    // Temporary files that saves killed before their rename left beside the
    // file, LeftOverAge ago or longer, are removed first.
    bool write(int record, const QByteArray &bytes);

    void close();

    // Where the file lies: the bare name when there is no data folder to put it in.
    QString path() const { return filePath; }
    QString errorString() const { return error; }

private:
    bool fail(const QString &reason);
    // The whole file, if it is one this class may read and write.
    bool readWhole(QByteArray &contents, bool &exists);

    QString folder;
    QString filePath;
    bool placed = false;   // open, and in the data folder
    int length = 0;
    QString error;
};

// The game's per-user data folder. A relative XDG_DATA_HOME is ignored, as
// the XDG rules ask, rather than taken from whatever folder the game runs in.
QString perUserDataFolder();

} // namespace platform
