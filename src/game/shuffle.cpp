#include "game/zuno.h"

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

void Zuno::Scramble()
{
    random.randomize();
    TileSlots[1] = int16(random.between1And(TileCount));
    for (int slot = 2; slot <= 24; ++slot)
        dealSlot(slot, true);
    if (SkillLevel == Level::Beginner)
        return;
    for (int slot = 25; slot <= 40; ++slot)
        dealSlot(slot, true);
    if (SkillLevel == Level::Expert)
        Scramble2();
}

void Zuno::Scramble2()
{
    random.randomize();
    for (int slot = 41; slot <= 45; ++slot)
        dealSlot(slot, true);
    for (int slot = 46; slot <= 62; ++slot)
        dealSlot(slot, false);
    Scramble3();
}

void Zuno::Scramble3()
{
    random.randomize();
    for (int slot = 63; slot <= 72; ++slot)
        dealSlot(slot, false);
}
