#include "art.h"

namespace art {

PictureList windowPictures()
{
    return {
        {{32, 32}, [](QPainter &p) { p.fillRect(0, 0, 32, 32, QColor(0, 0, 255)); }, "icon"},
        {{49, 30}, [](QPainter &p) {
             p.fillRect(0, 0, 49, 30, QColor(192, 192, 192));
             p.drawText(QRect(0, 0, 49, 30), Qt::AlignCenter, "Exit");
         }, "exit"},
    };
}

} // namespace art
