/*
 * Turns a requested face and size into Liberation Serif or Sans at a whole pixel size: layoutFont
 * converts points at 96 per inch and calls standInFont, and proportionalFace keeps the desktop
 * default unless it is fixed-pitch.
 */
#include "fonts.h"

#include <QFontInfo>

namespace platform {

namespace {

const QString SansFace = QStringLiteral("Liberation Sans");

} // namespace

QFont standInFont(Face face, double pixels, bool bold, bool italic)
{
    QFont font(face == Face::Serif ? QStringLiteral("Liberation Serif") : SansFace);
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont layoutFont(const QString &faceName, double points, bool bold, bool italic)
{
    // Any other name, matched without regard to case, gets Sans; 9 points become 12 pixels.
    const bool serif = faceName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0;
    // Pixel sizes keep the layout identical whatever DPI the desktop reports.
    return standInFont(serif ? Face::Serif : Face::Sans, points * 96.0 / 72.0, bold, italic);
}

QFont proportionalFace(const QFont &desktopDefault)
{
    if (!QFontInfo(desktopDefault).fixedPitch())
        return desktopDefault;
    QFont font = desktopDefault;
    font.setFamily(SansFace);
    return font;
}

} // namespace platform
