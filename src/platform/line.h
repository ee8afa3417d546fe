#pragma once

#include "form.h"

#include <QColor>
#include <QPoint>

namespace platform {

// A straight line drawn on its form's surface, from one point to another (in twips).
class Line : public SurfaceControl {
public:
    Line(Form &form, QPoint fromTwips, QPoint toTwips, QColor colour, int widthPixels);

    void paint(QPainter &painter) const override;

    QPoint from, to;
    QColor colour;
    int lineWidth;
};

} // namespace platform
