#include "art.h"

namespace art {

PictureList startupPictures()
{
    return {
        {{178, 21}, [](QPainter &p) { p.setPen(Qt::blue); p.drawText(QRect(0, 0, 178, 21), Qt::AlignCenter, "Zuno! for Windows"); }, "title"},
        {{49, 49}, [](QPainter &p) { p.fillRect(0, 0, 49, 49, QColor(192, 192, 192)); }, "tile back"},
        {{49, 49}, [](QPainter &p) { p.fillRect(0, 0, 49, 49, QColor(192, 192, 192)); p.fillRect(0, 18, 49, 13, Qt::blue); }, "banded tile back"},
        {{235, 20}, [](QPainter &p) { p.setPen(Qt::magenta); p.drawText(QRect(0, 0, 235, 20), Qt::AlignCenter, "Initializing: Please Wait"); }, "initializing"},
    };
}

} // namespace art
