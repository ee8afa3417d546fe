// Text conventions of the game's captions and names.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Decimal digits with one leading blank for a number that is not negative.
QString numberText(int value);

// First letter of every word upper case, the rest lower case.
QString properCase(const QString &text);

// The characters of a text as a reader counts them: a letter with its accents,
// an emoji with its modifiers or a flag is one character, however many code
// units it takes.
QStringList characters(const QString &text);

// Cut or padded with blanks to exactly width characters, never inside one.
QString fixedWidth(const QString &text, int width);

} // namespace platform
