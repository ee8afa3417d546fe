#include "bevel.h"

namespace art {

void drawBevelledFace(QPainter &p, QSize size, int bevelWidth, const QColor &shadow, BevelState state,
                      const std::function<void(QPainter &)> &content)
{
    const int w = size.width();
    const int h = size.height();
    const QColor face(192, 192, 192);
    p.fillRect(0, 0, w, h, Qt::black);
    p.fillRect(1, 1, w - 2, h - 2, face);

    const bool pressed = state == BevelState::Pressed;
    const QColor topLeft = pressed ? shadow : QColor(Qt::white);
    const QColor bottomRight = pressed ? QColor(Qt::white) : shadow;
    // Each ring of the bevel is one pixel; the bottom and right strips meet the
    // top and left ones on the diagonal, the way a lit bevel's corners look.
    for (int i = 0; i < bevelWidth; ++i) {
        const int left = 1 + i;
        const int top = 1 + i;
        const int right = w - 2 - i;
        const int bottom = h - 2 - i;
        p.fillRect(left, top, right - left + 1, 1, topLeft);
        p.fillRect(left, top, 1, bottom - top + 1, topLeft);
        p.fillRect(left + 1, bottom, right - left, 1, bottomRight);
        p.fillRect(right, top + 1, 1, bottom - top, bottomRight);
    }

    const QRect inside(1 + bevelWidth, 1 + bevelWidth, w - 2 - 2 * bevelWidth, h - 2 - 2 * bevelWidth);
    p.save();
    p.setClipRect(inside, Qt::IntersectClip);
    if (pressed)
        p.translate(1, 1);
    content(p);
    p.restore();
}

void drawToolbarButton(QPainter &p, BevelState state, const std::function<void(QPainter &)> &content)
{
    drawBevelledFace(p, ToolbarButtonSize, ToolbarBevelWidth, QColor(128, 0, 0), state, content);
}

} // namespace art
