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
    // Two rings: the outer one in the full colours, the inner one softened
    // towards the face, the way a lit bevel catches the light. Pressed, light and
    // shadow change sides and the rim casts a shadow onto the face inside.
    const auto towardsFace = [&face](const QColor &c) {
        return QColor((c.red() + face.red()) / 2, (c.green() + face.green()) / 2, (c.blue() + face.blue()) / 2);
    };
    const QColor light(Qt::white);
    for (int i = 0; i < bevelWidth; ++i) {
        const bool outer = i == 0;
        const QColor lit = outer ? light : towardsFace(light);
        const QColor dark = outer ? shadow : towardsFace(shadow);
        const QColor topLeft = pressed ? dark : lit;
        const QColor bottomRight = pressed ? lit : dark;
        // Each ring is one pixel; the bottom and right strips meet the top and
        // left ones on the diagonal.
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
    if (pressed) {
        const QColor rimShadow(0, 0, 0, 70);
        p.fillRect(inside.left(), inside.top(), inside.width(), 1, rimShadow);
        p.fillRect(inside.left(), inside.top() + 1, 1, inside.height() - 1, rimShadow);
    }
}

void drawToolbarButton(QPainter &p, BevelState state, const std::function<void(QPainter &)> &content)
{
    drawBevelledFace(p, ToolbarButtonSize, ToolbarBevelWidth, QColor(128, 0, 0), state, content);
}

} // namespace art
