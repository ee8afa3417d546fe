// The game's pictures, drawn in code. Each picture is painted in pixel units of
// device pixel ratio 1; the sheet writer scales the painter for ratio 2, so every
// drawing must be made of vector shapes and text to stay crisp at both ratios.
// The one exception is a shape of a handful of pixels that an outline cannot
// keep legible at ratio 1: its drawing reads the ratio from the painter's scale
// and lays the shape on the pixel grid there, and draws the vector shape at
// ratio 2 (the card faces' pips and figures, the police kiosk's sign).
#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace art {

struct Picture {
    QSize size;                              // pixels at ratio 1
    std::function<void(QPainter &)> draw;    // paints the whole picture, background included
    QString label;                           // what the picture shows, for the contact sheet
};

using PictureList = std::vector<Picture>;

// The picture lists, in the order of their 1-based item numbers.
PictureList imageList1();   // 397 tile faces
PictureList imageList2();   // 24: tile back, lit back, 22 toolbar buttons
PictureList windowPictures(); // 1 window icon 32x32, 2 Exit button 49x30
PictureList startupPictures(); // 1 title 178x21, 2 tile back 49x49, 3 banded tile back 49x49, 4 "Initializing" 235x20
PictureList scorePictures();   // 1..8 title frames 86x42, 9 logo tile 49x49

// Pieces of imageList1. Each paints a whole 49x49 tile face (object 29: 51x49).
// object and pair are 1..36, frame 0..7.
void drawObjectA(QPainter &p, int object, int frame); // objects 1..12
void drawObjectB(QPainter &p, int object, int frame); // objects 13..24
void drawObjectC(QPainter &p, int object, int frame); // objects 25..36
void drawFlag(QPainter &p, int pair);
void drawCard(QPainter &p, int pair);
void drawNumber(QPainter &p, int pair);

// Shared drawing helpers.
QFont serifFont(double pixelSize, bool bold = true, bool italic = false); // Times New Roman stand-in
QFont sansFont(double pixelSize, bool bold = true);                       // System / MS Sans Serif stand-in

} // namespace art
