#include "art.h"

namespace art {

PictureList imageList2()
{
    PictureList list;
    list.push_back({{49, 49}, [](QPainter &p) { p.fillRect(0, 0, 49, 49, QColor(192, 192, 192)); }, "tile back"});
    list.push_back({{49, 49}, [](QPainter &p) { p.fillRect(0, 0, 49, 49, QColor(160, 160, 160)); }, "tile back lit"});
    for (int i = 3; i <= 24; ++i)
        list.push_back({{49, 30}, [i](QPainter &p) {
                            p.fillRect(0, 0, 49, 30, QColor(192, 192, 192));
                            p.drawText(QRect(0, 0, 49, 30), Qt::AlignCenter, QString::number(i));
                        }, QStringLiteral("button %1").arg(i)});
    return list;
}

} // namespace art
