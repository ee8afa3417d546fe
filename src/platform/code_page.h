// Texts as the score file keeps them: one byte a character in the Western
// European Windows code page (1252).
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Exactly width bytes: the text's characters as far as they fit whole, padded
// with blanks; a character the code page cannot hold is written as one "?".
QByteArray toCodePage(const QString &text, int width);

// Every byte has its character, so a text read and written back keeps its bytes.
QString fromCodePage(const QByteArray &bytes);

} // namespace platform
