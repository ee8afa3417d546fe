/*
 * Works out which picture each tile shows and draws the faces on each tick. Tiles 2k-1 and 2k form
 * a pair and share the same frames and items. Timer2_Timer draws every face-up tile in the current
 * object set: from the tables for flags, numbers and cards, by stepping the animation for the
 * moving objects, and as a blank face otherwise. The two colour painters set the back colours of
 * the pairs.
 */
#include "game/zuno.h"

// The picture each tile shows in every object set, worked out once so that a
// face tick only fetches pictures.
void Zuno::BuildPictureTables()
{
    // Each pair owns FramesPerObject frames in a row: tiles 3 and 4 begin FramesPerObject after
    // tiles 1 and 2, and so on.
    FirstFrames[1] = FirstFrames[2] = TileFaces::ObjectFrames.first;
    LastFrames[1] = LastFrames[2] = int16(FirstFrames[1] + FramesPerObject - 1);
    CurrentFrames[1] = FirstFrames[1];
    CurrentFrames[2] = FirstFrames[2];
    // The first pair takes the Next counters as they stand. Each later pair moves them on by one.
    FlagItems[1] = FlagItems[2] = NextFlagItem;
    NumberItems[1] = NumberItems[2] = NextNumberItem;
    CardItems[1] = CardItems[2] = NextCardItem;
    // i is always odd, so i + 1 reaches MaxTiles at most.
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
    // Stays null for the two colour sets, which fall to the default case, so their face-up tiles
    // show BlankFace.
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
    // Only tiles whose state is FaceUp or above are redrawn; face-down tiles keep their back
    // picture.
    for (FaceLoopIndex = 1; FaceLoopIndex <= TileCount; ++FaceLoopIndex)
        if (TileStates[FaceLoopIndex] >= FaceUp)
            G[FaceLoopIndex]->setPicture({&ImageList1, items ? (*items)[FaceLoopIndex] : TileFaces::BlankFace});
}

void Zuno::Animated()
{
    for (FaceLoopIndex = 1; FaceLoopIndex <= TileCount; ++FaceLoopIndex) {
        const int i = FaceLoopIndex;
        if (TileStates[i] < FaceUp)
            continue;
        // The current frame is shown before it moves on, so each tile first shows its FirstFrames
        // picture.
        G[i]->setPicture({&ImageList1, CurrentFrames[i]});
        CurrentFrames[i] = int16(CurrentFrames[i] + 1);
        // Past LastFrames the frame wraps to FirstFrames, so each object loops through its own
        // frames.
        if (CurrentFrames[i] > LastFrames[i])
            CurrentFrames[i] = FirstFrames[i];
    }
}

namespace {

// The fixed colour of each pair, as red, green, blue.
constexpr int FixedPairColors[36][3] = {
    {0, 0, 255},     {255, 0, 0},     {0, 255, 0},     {255, 255, 0},   {0, 255, 255},   {255, 255, 255},
    {255, 0, 255},   {255, 0, 90},    {255, 255, 113}, {130, 255, 113}, {130, 130, 113}, {130, 130, 0},
    {130, 64, 0},    {255, 130, 0},   {130, 64, 64},   {255, 130, 130}, {129, 0, 255},   {0, 0, 0},
    {130, 0, 82},    {130, 0, 0},     {255, 124, 66},  {0, 255, 50},    {0, 0, 70},      {194, 129, 128},
    {194, 50, 194},  {128, 129, 47},  {220, 165, 155}, {255, 128, 0},   {255, 255, 189}, {61, 192, 99},
    {0, 128, 255},   {61, 192, 160},  {0, 255, 182},   {255, 0, 23},    {64, 0, 161},    {220, 165, 0}};

} // namespace

// Colours go on the backs of all 72 tiles, whatever the board, and stay there
// until a colour set is chosen again.
void Zuno::PaintFixedColors()
{
    // Pair p colours tiles 2p-1 and 2p, so the 36 pairs cover tiles 1 to 72.
    for (int pair = 1; pair <= 36; ++pair) {
        const QColor colour(FixedPairColors[pair - 1][0], FixedPairColors[pair - 1][1], FixedPairColors[pair - 1][2]);
        G[2 * pair - 1]->setBackColor(colour);
        G[2 * pair]->setBackColor(colour);
    }
}

void Zuno::PaintRandomColors()
{
    random.randomize();
    // Steps over the odd tiles 1 to 71, which gives 36 pairs. Each pair gets its three components
    // from between1And(255), and the generator is reseeded before each pair.
    for (TileLoopIndex = 1; TileLoopIndex <= 71; TileLoopIndex += 2) {
        random.randomize();
        for (int part = 1; part <= 3; ++part)
            ColorComponents[part] = int16(random.between1And(255));
        const QColor colour(ColorComponents[1], ColorComponents[2], ColorComponents[3]);
        G[TileLoopIndex]->setBackColor(colour);
        G[TileLoopIndex + 1]->setBackColor(colour);
    }
}
