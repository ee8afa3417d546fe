#include "game/zuno.h"

#include "platform/text.h"

namespace {

using namespace BoardPictures;

struct PlayerChoice { int pic1player, pic2player; };
constexpr PlayerChoice PlayerChoices[] = {{OnePlayer.pressed, TwoPlayers.up}, {OnePlayer.up, TwoPlayers.pressed}};

constexpr int NameLength = 10;

} // namespace

QString Zuno::playerLine(const QString &name, int16 tries, int16 wins, int gap)
{
    return name + QStringLiteral("  ") + platform::numberText(tries) + QString(gap, QLatin1Char(' ')) +
           platform::numberText(wins);
}

// The toolbar and the menu show the number of players; the timed game shows one.
void Zuno::showPlayerChoice(int16 twoPlayers)
{
    const PlayerChoice &c = PlayerChoices[twoPlayers];
    Pic1player->setPicture(list2(c.pic1player));
    pic2player->setPicture(list2(c.pic2player));
    mnu1Player->setChecked(twoPlayers == 0);
    mnu2Player->setChecked(twoPlayers == 1);
}

// Under the board: the try counter of one player, or both players' lines with
// the frame around player 1, who always begins.
void Zuno::showPlayerLines(int16 twoPlayers)
{
    lblplayer1->setVisible(twoPlayers == 1);
    lblplayer2->setVisible(twoPlayers == 1);
    Shpplay1->setVisible(twoPlayers == 1);
    shpplay2->setVisible(false);
    lblTries->setVisible(twoPlayers == 0);
}

// The tune mode stays, and so do the wins, until two players are chosen again.
void Zuno::Setup1Player()
{
    if (IsTwoPlayer == 0)
        return;
    IsTwoPlayer = 0;
    chooseWordSource(Source::ComputerWords);
    showPlayerChoice(0);
    mnuUserWord->setEnabled(false);
    showPlayerLines(0);
    ChangeLevels();
}

// The names come first: players who leave a name empty have given up the
// two-player game, and the game in progress goes on as it was.
void Zuno::Setup2Players()
{
    if (IsTwoPlayer == 1)
        return;
    if (!GetPlayersNames())
        return;
    IsTwoPlayer = 1;
    Player1Wins = 0;
    Player2Wins = 0;
    setTuneMode(TuneMode::ShortTunes);
    wildCardsOnInAnimatedSet();
    showPlayerChoice(1);
    mnuUserWord->setEnabled(true);
    showPlayerLines(1);
    ChangeLevels();
    Timer5.setEnabled(false);
}

bool Zuno::GetPlayersNames()
{
    // Left-aligned in ten characters, then in proper case. A name of blanks
    // alone is no name.
    auto askName = [this](const char *title, QString &name) {
        const QString typed = dialogs.InputBox(QStringLiteral("Please enter your name;"), QString::fromLatin1(title));
        if (typed.trimmed().isEmpty())
            return false;
        name = platform::properCase(platform::fixedWidth(typed, NameLength));
        return true;
    };
    if (!askName("PLAYER 1", Player1Name) || !askName("PLAYER 2", Player2Name))
        return false;
    if (!askComputerWords())
        chooseWordSource(Source::UserWords);
    return true;
}

// The word behind the board is always the word of the player on turn.
void Zuno::Switch()
{
    CurrentPlayer = otherPlayer(CurrentPlayer);
    const bool second = CurrentPlayer == Players::SecondPlayer;
    shpplay2->setVisible(second);
    Shpplay1->setVisible(!second);
    txtWord->setText(second ? Player2Word : Player1Word);
}
