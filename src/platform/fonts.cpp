#include "fonts.h"

namespace platform {

QFont standInFont(Face face, double pixels, bool bold, bool italic)
{
    QFont font(face == Face::Serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont layoutFont(const QString &faceName, double points, bool bold, bool italic)
{
    const bool serif = faceName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0;
    // Pixel sizes keep the layout identical whatever DPI the desktop reports.
    return standInFont(serif ? Face::Serif : Face::Sans, points * 96.0 / 72.0, bold, italic);
}

} // namespace platform
