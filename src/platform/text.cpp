/*
 * Formats the game's texts: signed numbers, word capitals, and splitting into graphemes, which
 * fixedWidth uses to cut and pad without splitting one.
 */
#include "text.h"

#include <QTextBoundaryFinder>

namespace platform {

QString numberText(int value)
{
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

QString properCase(const QString &text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &c : result) {
        if (c.isLetter() || c.isDigit()) {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        } else {
            // Only whitespace starts a new word, so "o'neil" becomes "O'neil" and "x-ray" becomes
            // "X-ray".
            wordStart = c.isSpace();
        }
    }
    return result;
}

QStringList characters(const QString &text)
{
    QStringList found;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Each boundary found ends one grapheme, so the text from the previous boundary up to it is
    // one entry.
    for (qsizetype end = boundaries.toNextBoundary(); end != -1; end = boundaries.toNextBoundary()) {
        found << text.mid(start, end - start);
        start = end;
    }
    return found;
}

QString fixedWidth(const QString &text, int width)
{
    const QStringList all = characters(text);
    // A text shorter than width is padded with blanks, e.g. "abc" at width 5 gives "abc  ".
    return all.mid(0, width).join(QString()) + QString(qMax(0, width - int(all.size())), QLatin1Char(' '));
}

} // namespace platform
