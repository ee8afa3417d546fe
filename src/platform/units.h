// Places and sizes of the game's windows are kept in twips, as the layouts give
// them; this is the one place where they turn into pixels.
#pragma once

#include <QRect>
#include <QtGlobal>

namespace platform {

constexpr int TwipsPerPixel = 15;

constexpr int pixels(int twips)
{
    // Round half away from zero, so 735 twips is 49 pixels and 7 twips is 0.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int twips(int pixelCount) { return pixelCount * TwipsPerPixel; }

inline QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace platform
