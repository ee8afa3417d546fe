// The back of a face-down tile, also shown on the start-up window.
#pragma once

#include "bevel.h"

namespace art {

constexpr QSize TileSize(49, 49);

// A whole 49 x 49 tile: the bevelled grey face with the tiles' dark blue
// shadow, and the content inside it (see drawBevelledFace).
void drawTileFace(QPainter &p, BevelState state, const std::function<void(QPainter &)> &content);

// Whether the middle of the back carries the title or is left empty for a
// caller's own lettering.
enum class TileBackCentre { Title, Bare };

// The tile face with red, white and blue stripes across the top right and
// bottom left corners and, unless left bare, the title between them.
void drawTileBack(QPainter &p, BevelState state = BevelState::Raised,
                  TileBackCentre centre = TileBackCentre::Title);

} // namespace art
