#include "art.h"

namespace art {

void drawObjectB(QPainter &p, int object, int frame)
{
    p.fillRect(0, 0, 51, 49, QColor(0, 0, 64));
    p.setPen(Qt::white);
    p.setFont(sansFont(12));
    p.drawText(QRect(0, 0, 49, 49), Qt::AlignCenter, QStringLiteral("%1\n%2").arg(object).arg(frame + 1));
}

} // namespace art
