// Text conventions of the game's captions and names.
#pragma once

#include <QString>

namespace platform {

// Decimal digits with one leading blank for a number that is not negative.
QString numberText(int value);

// First letter of every word upper case, the rest lower case.
QString properCase(const QString &text);

// Cut or padded with blanks to exactly width characters.
QString fixedWidth(const QString &text, int width);

} // namespace platform
