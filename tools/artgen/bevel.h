// The raised and sunken faces shared by the tile backs and the toolbar buttons.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>

namespace art {

enum class BevelState { Raised, Pressed };

// Paints a light grey face inside a one-pixel black outline, with a bevel of
// white and the given shadow colour (swapped when pressed), then the content.
// The content is clipped to the face inside the bevel and, when pressed,
// shifted one pixel right and down so the face seems pushed in.
void drawBevelledFace(QPainter &p, QSize size, int bevelWidth, const QColor &shadow, BevelState state,
                      const std::function<void(QPainter &)> &content);

// A 49 x 30 toolbar button: the bevelled face with the toolbar's dark red shadow.
void drawToolbarButton(QPainter &p, BevelState state, const std::function<void(QPainter &)> &content);

constexpr QSize ToolbarButtonSize(49, 30);
constexpr int ToolbarBevelWidth = 2;

// The part of a toolbar button that its content may use (in unshifted coordinates).
constexpr QRect toolbarContentRect()
{
    return QRect(1 + ToolbarBevelWidth, 1 + ToolbarBevelWidth, ToolbarButtonSize.width() - 2 - 2 * ToolbarBevelWidth,
                 ToolbarButtonSize.height() - 2 - 2 * ToolbarBevelWidth);
}

} // namespace art
