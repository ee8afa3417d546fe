#include "game/zuno.h"

#include <algorithm>

// Deals one slot: draws until the value differs from every slot dealt before.
// Every draw takes its range from TileCount. There is no retry limit: a free
// value always remains, and the draw is uniform, so the loop ends.
void Zuno::dealSlot(int slot, bool reseedEveryDraw)
{
    for (;;) {
        if (reseedEveryDraw)
            random.randomize();
        TileSlots[slot] = int16(random.between1And(TileCount));
        bool taken = false;
        for (int earlier = 1; earlier < slot; ++earlier)
            taken = taken || TileSlots[earlier] == TileSlots[slot];
        if (!taken)
            return;
    }
}

// The board just laid out says how far the deal goes: a Beginner or
// Intermediate board ends here, an Expert board goes on in Scramble2.
void Zuno::Scramble()
{
    random.randomize();
    TileSlots[1] = int16(random.between1And(TileCount));
    for (int slot = 2; slot <= std::min<int>(TileCount, BoardTiles::Intermediate); ++slot)
        dealSlot(slot, true);
    if (TileCount > BoardTiles::Intermediate)
        Scramble2();
}

void Zuno::Scramble2()
{
    random.randomize();
    for (int slot = BoardTiles::Intermediate + 1; slot <= BoardTiles::ExpertReseededUpTo; ++slot)
        dealSlot(slot, true);
    for (int slot = BoardTiles::ExpertReseededUpTo + 1; slot <= BoardTiles::ExpertSecondRangeEnd; ++slot)
        dealSlot(slot, false);
    Scramble3();
}

void Zuno::Scramble3()
{
    random.randomize();
    for (int slot = BoardTiles::ExpertSecondRangeEnd + 1; slot <= BoardTiles::Expert; ++slot)
        dealSlot(slot, false);
}
