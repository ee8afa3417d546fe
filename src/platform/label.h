/*
 * Declares the label drawn on its form's surface, with its caption, font, colours, fill, alignment
 * and self-sizing.
 */
#pragma once

#include "form.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

class Label : public SurfaceControl {
public:
    // Center aligns horizontally only; both keep the text at the top of the box.
    enum class Align { Left, Center };
    Label(Form &form, QString caption, QFont font, QColor fore, QColor back, bool opaque,
          Align align = Align::Left, bool autoSize = false);

    const QString &Caption() const { return caption; }
    void setCaption(const QString &text);
    QColor ForeColor() const { return fore; }
    void setForeColor(QColor colour);
    QColor BackColor() const { return back; }
    const QFont &font() const { return labelFont; }

    void paint(QPainter &painter) const override;

private:
    void fitCaption();
    QString caption;
    QFont labelFont;
    QColor fore, back;
    // Without it the back colour is never painted.
    bool opaque;
    Align align;
    bool autoSize;
};

} // namespace platform
