#include "game/zuno.h"

#include "platform/text.h"

QString Zuno::playerLine(const QString &name, int16 tries, int16 wins, int gap)
{
    return name + QStringLiteral("  ") + platform::numberText(tries) + QString(gap, QLatin1Char(' ')) +
           platform::numberText(wins);
}

// Not built yet: turns of two players come with the two-player game.
void Zuno::Switch() {}
