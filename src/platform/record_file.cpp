#include "record_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <functional>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// An open descriptor that closes itself.
struct Descriptor {
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd;
};

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket");
    return QStringLiteral("it is not a regular file");
}

// Reads up to count bytes from offset on. A pipe or device in the file's place
// would block or never end, so the file is opened without waiting and looked
// at before a single byte is read.
bool readRegular(const QString &path, qint64 offset, qint64 count, QByteArray &bytes, QString &reason, bool &exists)
{
    bytes.clear();
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    exists = file.fd >= 0 || errno != ENOENT;
    if (file.fd < 0) {
        reason = systemError(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) {
        reason = systemError(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = kindOf(status.st_mode);
        return false;
    }
    if (status.st_size > RecordFile::LargestFile) {
        reason = QStringLiteral("it is far larger than a score file");
        return false;
    }
    const qint64 available = qMax<qint64>(0, qMin<qint64>(count, status.st_size - offset));
    bytes.resize(available);
    qint64 done = 0;
    while (done < available) {
        const ssize_t got = ::pread(file.fd, bytes.data() + done, size_t(available - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = systemError(errno);
            bytes.clear();
            return false;
        }
        if (got == 0)
            break; // the file was cut short while we read it
        done += got;
    }
    bytes.truncate(done);
    return true;
}

// A save's temporary file is named for what it is, so that no name a player
// would give a file of their own (a backup, "Dazor.DAT.old123") is ever taken
// for a save's left-over.
const QString UnfinishedSave = QStringLiteral(".unfinished-save-");
constexpr int UnfinishedSaveLetters = 6;

// A save's temporary file lives for the moments the save takes to write it,
// so one that has not changed for LeftOverAge is a left-over of a save killed
// before its rename, and a sweep that takes only those is safe without any
// lock: a copy of the game stopped in the middle of its sweep and continued
// later cannot take the file of a save that went ahead meanwhile. The lock
// still keeps the file of a save held up for longer than that (a copy of the
// game stopped between writing its file and the rename, a disk that stalls):
// every save holds a shared lock on the folder while its temporary file
// exists, and only a save that gets the folder alone sweeps. The lock is
// never waited for: another copy of the game stopped while it holds the
// folder, or a network home whose lock service does not answer, must not keep
// Exit from saving. A save that cannot have the lock at once goes without the
// sweep.
class SaveLock {
public:
    SaveLock(const QString &folder, const std::function<void()> &whileAlone)
        : dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (dir.fd < 0)
            return;
        if (::flock(dir.fd, LOCK_EX | LOCK_NB) == 0)
            whileAlone();
        ::flock(dir.fd, LOCK_SH | LOCK_NB);
    }
    // Closing the folder releases the lock, as does the end of the process
    // however it ends.

private:
    Descriptor dir;
};

// Our own left-overs only: regular files, no links, named as a save names its
// temporary file beside target, and unchanged for LeftOverAge. Each is looked
// at again the moment before it goes, since the sweep may have been stopped
// between listing the folder and removing it.
void removeLeftOverSaves(const QString &target)
{
    const QFileInfo file(target);
    const QRegularExpression leftOver(QStringLiteral("^%1%2[A-Za-z0-9]{%3}$")
                                          .arg(QRegularExpression::escape(file.fileName()),
                                               QRegularExpression::escape(UnfinishedSave))
                                          .arg(UnfinishedSaveLetters));
    const QDir folder = file.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!leftOver.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
            std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtime) >=
                RecordFile::LeftOverAge)
            ::unlink(path.constData());
    }
}

// A new temporary file beside path, made as a new file there would be (the
// umask decides its rights), with letters no other file has: its descriptor,
// or -1 with errno.
int makeUnfinishedSave(const QString &path, QByteArray &name)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString letters;
        for (int i = 0; i < UnfinishedSaveLetters; ++i)
            letters += QLatin1Char(Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)]);
        name = QFile::encodeName(path + UnfinishedSave + letters);
        const int made = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made >= 0 || errno != EEXIST)
            return made;
    }
    return -1;
}

// The file a save replaces: the one path leads to through any links, so that
// a link stays a link.
QString followLinks(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

// Puts contents in place of the file target, whole or not at all: they go to
// a temporary file beside it, on the disk, and that is renamed over the old
// file.
bool replaceWhole(const QString &target, const QByteArray &contents, QString &reason)
{
    QByteArray name;
    const Descriptor temporary(makeUnfinishedSave(target, name));
    if (temporary.fd < 0) {
        reason = systemError(errno);
        return false;
    }
    const auto abandon = [&](int code) {
        reason = systemError(code);
        ::unlink(name.constData());
        return false;
    };
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0 && ::fchmod(temporary.fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    for (qint64 done = 0; done < contents.size();) {
        const ssize_t put = ::write(temporary.fd, contents.constData() + done, size_t(contents.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return abandon(errno);
        done += put;
    }
    if (::fsync(temporary.fd) != 0)
        return abandon(errno);
    if (::rename(name.constData(), QFile::encodeName(target).constData()) != 0)
        return abandon(errno);
    return true;
}

} // namespace

RecordFile::RecordFile(QString dataFolder) : folder(std::move(dataFolder)) {}

bool RecordFile::fail(const QString &reason)
{
    error = reason;
    return false;
}

bool RecordFile::open(const QString &name, int recordLength)
{
    QString local = name;
    if (local.startsWith(QLatin1String("C:\\"), Qt::CaseInsensitive))
        local = local.mid(3);
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    length = recordLength;
    error.clear();
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        filePath = local;
        placed = false;
        return fail(QStringLiteral("there is no per-user data folder"));
    }
    filePath = QDir(folder).filePath(local);
    placed = true;
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return fail(QStringLiteral("the folder %1 cannot be made").arg(QFileInfo(filePath).absolutePath()));

    QByteArray ignored;
    bool exists = false;
    QString reason;
    if (readRegular(filePath, 0, 0, ignored, reason, exists))
        return true;
    if (exists)
        return fail(reason);
    // A missing file is made, empty.
    const Descriptor made(::open(QFile::encodeName(filePath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (made.fd < 0 && errno != EEXIST)
        return fail(systemError(errno));
    return true;
}

QByteArray RecordFile::read(int record)
{
    if (!placed || record < 1)
        return {};
    QByteArray bytes;
    bool exists = false;
    QString reason;
    if (!readRegular(filePath, qint64(record - 1) * length, length, bytes, reason, exists)) {
        error = reason;
        return {};
    }
    return bytes;
}

bool RecordFile::readWhole(QByteArray &contents, bool &exists)
{
    QString reason;
    if (readRegular(filePath, 0, LargestFile, contents, reason, exists))
        return true;
    if (!exists) {
        contents.clear();
        return true;
    }
    // Whatever stands there is not ours to replace.
    return fail(reason);
}

bool RecordFile::write(int record, const QByteArray &bytes)
{
    if (!placed)
        return fail(error.isEmpty() ? QStringLiteral("the file is not open") : error);
    error.clear();
    if (record < 1 || bytes.size() != length)
        return fail(QStringLiteral("the record does not fit the file"));
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return fail(QStringLiteral("the folder %1 cannot be made").arg(QFileInfo(filePath).absolutePath()));

    // The temporary files lie beside the file a link leads to, and are locked
    // and swept there.
    const QString target = followLinks(filePath);
    const SaveLock lock(QFileInfo(target).absolutePath(), [&target] { removeLeftOverSaves(target); });

    QByteArray contents;
    bool exists = false;
    if (!readWhole(contents, exists))
        return false;
    const qint64 offset = qint64(record - 1) * length;
    if (contents.size() < offset + length)
        contents.append(QByteArray(offset + length - contents.size(), '\0'));
    contents.replace(offset, length, bytes);

    QString reason;
    if (!replaceWhole(target, contents, reason))
        return fail(reason);
    return true;
}

void RecordFile::close()
{
    placed = false;
    error.clear();
}

QString perUserDataFolder()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.isEmpty() && QDir::isRelativePath(dataHome))
        return QDir::homePath() + QStringLiteral("/.local/share/") + QCoreApplication::applicationName();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace platform
