#include "art.h"

#include "platform/fonts.h"

namespace art {

namespace {

// A picture is drawn once and scaled for ratio 2; hinting would fit the
// outlines to the pixels of each ratio differently, so the two sheets would no
// longer show the same letters.
QFont unhinted(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont serifFont(double pixelSize, bool bold, bool italic)
{
    return unhinted(platform::standInFont(platform::Face::Serif, pixelSize, bold, italic));
}

QFont sansFont(double pixelSize, bool bold)
{
    return unhinted(platform::standInFont(platform::Face::Sans, pixelSize, bold));
}

} // namespace art
