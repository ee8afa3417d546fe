#include "art.h"

namespace art {

PictureList scorePictures()
{
    PictureList list;
    for (int i = 0; i < 8; ++i)
        list.push_back({{86, 42}, [](QPainter &p) { p.fillRect(0, 0, 86, 42, QColor(0, 96, 0)); }, QStringLiteral("title %1").arg(i + 1)});
    list.push_back({{49, 49}, [](QPainter &p) { p.fillRect(0, 0, 49, 49, QColor(192, 192, 192)); }, "logo"});
    return list;
}

} // namespace art
