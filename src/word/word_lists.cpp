#include "game/zuno.h"

#include <QFile>

namespace {

// A table is kept as one line per slot, slot 1 first; an empty line is a slot
// that stays empty. The files are compiled in: one that cannot be read is a
// broken build, and a game without words would draw for ever, so it stops here.
template <std::size_t Size>
void fillFrom(const char *resource, std::array<QString, Size> &table)
{
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The word table %s is missing from the program", resource);
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast(); // what follows the last line's end
    if (lines.isEmpty() || lines.size() >= int(Size))
        qFatal("The word table %s has %lld slots", resource, static_cast<long long>(lines.size()));
    for (int slot = 1; slot <= lines.size(); ++slot)
        if (!lines[slot - 1].isEmpty())
            table[slot] = lines[slot - 1];
}

} // namespace

void Zuno::Wordlist()
{
    fillFrom(":/words/five_letter_words.txt", FiveLetterWords);
    fillFrom(":/words/six_letter_words.txt", SixLetterWords);
    fillFrom(":/words/seven_letter_words.txt", SevenLetterWords);
    fillFrom(":/words/taunts.txt", TauntMessages);
    fillFrom(":/words/winner_messages.txt", WinnerMessages);
    fillFrom(":/words/praise_messages.txt", PraiseMessages);
}
