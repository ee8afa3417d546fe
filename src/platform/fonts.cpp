#include "fonts.h"

#include <QtMath>

namespace platform {

namespace {

const QString SansFace = QStringLiteral("Liberation Sans");

} // namespace

QFont layoutFont(const QString &faceName, double points, bool bold, bool italic)
{
    const bool serif = faceName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0;
    QFont font(serif ? QStringLiteral("Liberation Serif") : SansFace);
    // Pixel sizes keep the layout identical whatever DPI the desktop reports.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont proportionalFace(const QFont &desktopDefault)
{
    QFont font = desktopDefault;
    font.setFamily(SansFace);
    return font;
}

} // namespace platform
