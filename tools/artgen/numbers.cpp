#include "art.h"

namespace art {

void drawNumber(QPainter &p, int pair)
{
    p.fillRect(0, 0, 49, 49, QColor(0, 96, 0));
    p.setPen(QColor(144, 238, 144));
    p.setFont(sansFont(14));
    p.drawText(QRect(0, 0, 49, 49), Qt::AlignCenter, QString::number(pair));
}

} // namespace art
