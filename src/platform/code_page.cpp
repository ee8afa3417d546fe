#include "code_page.h"

#include "text.h"

#include <array>
#include <optional>

namespace platform {

namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1. The five bytes the
// code page leaves unassigned stand for the control characters of the same
// value, as Windows reads them, so that they too read back as themselves.
constexpr std::array<char16_t, 32> Row80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t characterOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? Row80[byte - 0x80] : char16_t(byte);
}

// The byte of a character, if the code page has one.
std::optional<char> byteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    for (int i = 0; i < int(Row80.size()); ++i)
        if (Row80[i] == character)
            return char(0x80 + i);
    return std::nullopt;
}

} // namespace

QByteArray toCodePage(const QString &text, int width)
{
    // Composed form first: a letter typed as base and accent is one character here.
    QByteArray bytes;
    for (const QString &character : characters(text.normalized(QString::NormalizationForm_C))) {
        // A character the code page cannot hold whole is one "?". The code
        // page's own bytes stay as they were read, even where two of them make
        // one character (a carriage return and a line feed).
        QByteArray encoded;
        for (char32_t point : character.toUcs4()) {
            const std::optional<char> byte = byteOf(point);
            if (!byte) {
                encoded = "?";
                break;
            }
            encoded += *byte;
        }
        if (bytes.size() + encoded.size() > width)
            break;
        bytes += encoded;
    }
    return bytes.leftJustified(width, ' ');
}

QString fromCodePage(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        text[i] = QChar(characterOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

} // namespace platform
