#include "art.h"

namespace art {

PictureList imageList1()
{
    PictureList list;
    for (int object = 1; object <= 36; ++object) {
        for (int frame = 0; frame < 8; ++frame) {
            const QSize size = object == 29 ? QSize(51, 49) : QSize(49, 49);
            auto draw = [object, frame](QPainter &p) {
                if (object <= 12)
                    drawObjectA(p, object, frame);
                else if (object <= 24)
                    drawObjectB(p, object, frame);
                else
                    drawObjectC(p, object, frame);
            };
            list.push_back({size, draw, QStringLiteral("object %1 frame %2").arg(object).arg(frame + 1)});
        }
    }
    for (int pair = 1; pair <= 36; ++pair)
        list.push_back({{49, 49}, [pair](QPainter &p) { drawFlag(p, pair); }, QStringLiteral("flag %1").arg(pair)});
    list.push_back({{1, 1}, [](QPainter &p) { p.fillRect(0, 0, 1, 1, Qt::white); }, QStringLiteral("blank")});
    for (int pair = 1; pair <= 36; ++pair)
        list.push_back({{49, 49}, [pair](QPainter &p) { drawNumber(p, pair); }, QStringLiteral("number %1").arg(pair)});
    for (int pair = 1; pair <= 36; ++pair)
        list.push_back({{49, 49}, [pair](QPainter &p) { drawCard(p, pair); }, QStringLiteral("card %1").arg(pair)});
    return list;
}

} // namespace art
