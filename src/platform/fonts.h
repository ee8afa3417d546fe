// The faces the windows were laid out with are not on Linux; these are the
// nearest metric twins that Debian ships (fonts-liberation2). The game's
// windows and the pictures drawn at build time take them from here.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

enum class Face { Serif, Sans };

// Liberation Serif or Liberation Sans at a size in whole pixels, at least one.
QFont standInFont(Face face, double pixels, bool bold, bool italic = false);

// faceName: "Times New Roman", "System" or "MS Sans Serif"; size in points as
// laid out at 96 dots per inch.
QFont layoutFont(const QString &faceName, double points, bool bold, bool italic = false);

// The face for what the platform draws for the game (menus, the help viewer,
// message and input boxes): the desktop's default font, unless it resolves to
// a fixed-pitch face, as it can with only the faces the set-up installs; then
// Liberation Sans at its size.
QFont proportionalFace(const QFont &desktopDefault);

} // namespace platform
