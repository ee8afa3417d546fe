/*
 * Declares a control painted straight onto its form's surface as a bordered rectangle, square or
 * rounded, whose inside may stay transparent.
 */
#pragma once

#include "form.h"

#include <QColor>
#include <optional>

namespace platform {

class Shape : public SurfaceControl {
public:
    enum class Kind { Rectangle, RoundedRectangle };
    // fill: nullopt for a transparent inside.
    Shape(Form &form, Kind kind, std::optional<QColor> fill, QColor border, int borderWidthPixels);

    void paint(QPainter &painter) const override;

private:
    Kind kind;
    std::optional<QColor> fill;
    QColor border;
    int borderWidth;
};

} // namespace platform
