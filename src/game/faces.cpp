#include "game/zuno.h"

// The picture each tile shows in every object set, worked out once so that a
// face tick only fetches pictures.
void Zuno::BuildPictureTables()
{
    FirstFrames[1] = FirstFrames[2] = 1;
    LastFrames[1] = LastFrames[2] = 8;
    CurrentFrames[1] = FirstFrames[1];
    CurrentFrames[2] = FirstFrames[2];
    FlagItems[1] = FlagItems[2] = NextFlagItem;
    NumberItems[1] = NumberItems[2] = NextNumberItem;
    CardItems[1] = CardItems[2] = NextCardItem;
    for (TileLoopIndex = 3; TileLoopIndex <= MaxTiles - 1; TileLoopIndex += 2) {
        const int i = TileLoopIndex;
        FirstFrames[i] = FirstFrames[i + 1] = int16(FirstFrames[i - 2] + FramesPerObject);
        LastFrames[i] = LastFrames[i + 1] = int16(LastFrames[i - 2] + FramesPerObject);
        CurrentFrames[i] = FirstFrames[i];
        CurrentFrames[i + 1] = FirstFrames[i + 1];
        ++NextFlagItem;
        ++NextNumberItem;
        ++NextCardItem;
        FlagItems[i] = FlagItems[i + 1] = NextFlagItem;
        NumberItems[i] = NumberItems[i + 1] = NextNumberItem;
        CardItems[i] = CardItems[i + 1] = NextCardItem;
    }
}

void Zuno::Timer2_Timer()
{
    constexpr int BlankFace = 325;
    const OneBased<int16, AllTiles> *items = nullptr;
    switch (ObjectSet) {
    case Objects::AnythingThatMoves:
        Animated();
        return;
    case Objects::FlagsOfTheWorld: items = &FlagItems; break;
    case Objects::Numbers: items = &NumberItems; break;
    case Objects::PlayingCards: items = &CardItems; break;
    default: break;
    }
    for (FaceLoopIndex = 1; FaceLoopIndex <= TileCount; ++FaceLoopIndex)
        if (TileStates[FaceLoopIndex] >= FaceUp)
            G[FaceLoopIndex]->setPicture({&ImageList1, items ? (*items)[FaceLoopIndex] : BlankFace});
}

void Zuno::Animated()
{
    for (FaceLoopIndex = 1; FaceLoopIndex <= TileCount; ++FaceLoopIndex) {
        const int i = FaceLoopIndex;
        if (TileStates[i] < FaceUp)
            continue;
        G[i]->setPicture({&ImageList1, CurrentFrames[i]});
        CurrentFrames[i] = int16(CurrentFrames[i] + 1);
        if (CurrentFrames[i] > LastFrames[i])
            CurrentFrames[i] = FirstFrames[i];
    }
}
