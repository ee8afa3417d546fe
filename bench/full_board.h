// The heaviest board the face timer ever paints: Expert, every tile revealed.
#pragma once

#include "game/zuno.h"

inline void revealFullExpertBoard(Zuno &z)
{
    z.Level3();
    for (int i = 1; i <= AllTiles; ++i)
        z.TileStates[i] = FaceUp;
}
