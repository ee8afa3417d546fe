#pragma once

#include "art.h"

#include <QString>

namespace art {

// Writes <dir>/<name>.png, <name>@2x.png and the manifest <name>.txt that the
// game's picture lists read: first line "cellWidth cellHeight columns count",
// then one line "width height" per picture. Picture i (1-based) sits at the top
// left of cell i-1, cells numbered row by row.
bool writeSheets(const PictureList &list, const QString &dir, const QString &name);

// A numbered contact sheet for people to look at, pictures shown at 2x.
bool writeContactSheet(const PictureList &list, const QString &path, int columns);

// One picture alone, rendered at the given ratio.
bool writeSingle(const Picture &picture, const QString &path, int ratio);

constexpr int SheetColumns = 16;

} // namespace art
