// Reading a tune file from the run folder, where anything may sit under a
// tune's name: a pipe, a device, a file of any size.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Far above the largest tune; a bigger file is no tune of the game's.
constexpr qint64 TuneSizeLimit = 1 << 20;

// The bytes of a regular file of at most TuneSizeLimit bytes; nothing for
// anything else. Never waits on what is no file (a pipe, a device).
std::optional<QByteArray> readTuneFile(const QString &path);

} // namespace platform
