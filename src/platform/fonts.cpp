#include "fonts.h"

#include <QtMath>

namespace platform {

QFont layoutFont(const QString &faceName, double points, bool bold, bool italic)
{
    const bool serif = faceName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0;
    QFont font(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    // Pixel sizes keep the layout identical whatever DPI the desktop reports.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
