/*
 * Lays out one of three board sizes from a fixed geometry table. Each Setup method hands its
 * geometry to layOutBoard. When the size changes, layOutBoard hides and moves the decoration. It
 * then runs Scramble and places each of the board's TileCount tiles at the slot that TileSlots
 * gives it. Finally it shows the board's labels, frames and tiles and puts HiddenWord behind the
 * board. TileCount is the shared state that decides whether the decoration moves.
 */
#include "game/zuno.h"

#include <array>

struct Rect { int left, top, width, height; };

// The three boards are one layout in three sizes; the numbers are the window's
// own, irregular places included (Intermediate's column 10, Expert's labels).
struct Zuno::BoardGeometry {
    // Compared with TileCount to tell a board of another size from the one already laid out.
    int16 tiles;
    int rows, columns;
    int x0, y0;
    Rect surround, innerBord, txtBackground, txtWord;
    int rowLabelLeft;
    // Only the first rows entries are read; a smaller board leaves the rest zero.
    std::array<int, 6> rowLabelTops;
    int columnLabelTop;
    // Only the first columns entries are read.
    std::array<int, 12> columnLabelLefts;
};

static const Zuno::BoardGeometry Beginner3by8{
    BoardTiles::Beginner, 3, 8, 1680, 1920,
    {1440, 1600, 6270, 2770}, {1680, 1920, 5790, 2190}, {1680, 1920, 5775, 2175}, {1680, 2280, 5775, 1620},
    1440, {2160, 2880, 3600},
    1560, {1950, 2670, 3390, 4110, 4830, 5550, 6270, 6990}};

static const Zuno::BoardGeometry Intermediate4by10{
    BoardTiles::Intermediate, 4, 10, 1320, 1560,
    {1080, 1200, 7710, 3495}, {1320, 1560, 7230, 2930}, {1320, 1560, 7215, 2870}, {1320, 2160, 7195, 1620},
    1080, {1800, 2520, 3240, 3960},
    1200, {1590, 2310, 3030, 3750, 4470, 5190, 5910, 6630, 7350, 8000}};

static const Zuno::BoardGeometry Expert6by12{
    BoardTiles::Expert, 6, 12, 480, 1080,
    {240, 720, 9150, 4815}, {480, 1080, 8655, 4335}, {480, 1080, 8655, 4335}, {480, 2520, 8660, 1620},
    240, {1240, 2000, 2640, 3360, 4080, 4800},
    720, {770, 1490, 2210, 2930, 3650, 4370, 5090, 5790, 6540, 7170, 7870, 8570}};

void Zuno::Setup3by8() { layOutBoard(Beginner3by8); }
void Zuno::Setup4by10() { layOutBoard(Intermediate4by10); }
void Zuno::Setup6by12() { layOutBoard(Expert6by12); }

void Zuno::layOutBoard(const BoardGeometry &board)
{
    auto placeRect = [](platform::Placed &control, const Rect &r) { control.place(r.left, r.top, r.width, r.height); };

    // A board of another size hides everything and moves the decoration; the
    // same size keeps the decoration where it stands.
    if (TileCount != board.tiles) {
        TileCount = board.tiles;
        // Each tile from 1 to AllTiles is hidden, not only this board's, so tiles left over from a
        // larger board vanish.
        txtWord->setText(QString());
        for (TileLoopIndex = 1; TileLoopIndex <= AllTiles; ++TileLoopIndex)
            G[TileLoopIndex]->setVisible(false);
        for (Label *label : RowLabels)
            label->setVisible(false);
        for (Label *label : ColumnLabels)
            label->setVisible(false);
        InnerBord->setVisible(false);
        Surround->setVisible(false);
        txtWord->setVisible(false);
        TxtBackground->setVisible(false);
        // Only this board's labels are moved; the extra labels stay hidden, because the show loops
        // below also stop at rows and columns.
        for (int r = 0; r < board.rows; ++r)
            RowLabels[r]->place(board.rowLabelLeft, board.rowLabelTops[r], RowLabels[r]->Width(), RowLabels[r]->Height());
        for (int c = 0; c < board.columns; ++c)
            ColumnLabels[c]->place(board.columnLabelLefts[c], board.columnLabelTop, ColumnLabels[c]->Width(),
                                   ColumnLabels[c]->Height());
        placeRect(*Surround, board.surround);
        placeRect(*InnerBord, board.innerBord);
        placeRect(*TxtBackground, board.txtBackground);
        placeRect(*txtWord, board.txtWord);
    }

    // The placement loop reads TileSlots only after Scramble has run.
    Scramble();

    PlaceCounter = 0;
    // PlaceCounter rises in step with PlaceIndex, so tile n takes TileSlots[n].
    for (PlaceIndex = 1; PlaceIndex <= TileCount; ++PlaceIndex) {
        ++PlaceCounter;
        const int slot = TileSlots[PlaceCounter];
        // Slots are 1-based and run along each row at a pitch of 720. Slot 10 on the 3 by 8 board
        // gives column 9 % 8 = 1 and row 9 / 8 = 1, so the tile goes to (1680 + 720, 1920 + 720) =
        // (2400, 2640).
        G[PlaceIndex]->place(board.x0 + 720 * ((slot - 1) % board.columns), board.y0 + 720 * ((slot - 1) / board.columns),
                             G[PlaceIndex]->Width(), G[PlaceIndex]->Height());
    }

    for (int r = 0; r < board.rows; ++r)
        RowLabels[r]->setVisible(true);
    for (int c = 0; c < board.columns; ++c)
        ColumnLabels[c]->setVisible(true);
    InnerBord->setVisible(true);
    Surround->setVisible(true);
    txtWord->setVisible(true);
    TxtBackground->setVisible(true);
    for (TileLoopIndex = 1; TileLoopIndex <= TileCount; ++TileLoopIndex)
        G[TileLoopIndex]->setVisible(true);

    // Set after the board is shown again; a change of size had emptied the text above.
    txtWord->setText(HiddenWord);
}
