#include "game/zuno.h"

#include "platform/text.h"
#include "scores/score_tables.h"

using platform::numberText;

namespace {

const QString NamePrompt = QStringLiteral("Congratulations! Please enter your name");
const QString BestScoresTitle = QStringLiteral("For the Best Scores Table");
const QString WorstScoresTitle = QStringLiteral("For the Worst Scores Table");
const QString BestTimesTitle = QStringLiteral("For the Best Times Score Table");
constexpr int MessageCount = 14;

} // namespace

// Judges a finished game once: a table entry with the name prompt and the
// score window, or a line on the message line. Ticks of the end display that
// fall while the prompt or the window waits come back here and must find the
// game judged already, so the mark is set before anything else.
void Zuno::CheckScores()
{
    if (ScoresEvaluated == 1)
        return;
    ScoresEvaluated = 1;

    if (TimedModeOn()) {
        const TableEntry best = timeEntry(shared, SkillLevel);
        // An equal time is not a better one.
        if (ElapsedSeconds < best.score) {
            enterScore(best, ElapsedSeconds, BestTimesTitle);
            return;
        }
        lblNana->setVisible(true);
        lblNana->setCaption(QStringLiteral("Well done, You did it in ") + numberText(ElapsedSeconds) +
                            QStringLiteral(" Seconds"));
        return;
    }

    if (IsTwoPlayer == 0) {
        const TableEntry fame = fameEntry(shared, SkillLevel), shame = shameEntry(shared, SkillLevel);
        // A score equal to either record is not a new record: the holder keeps
        // the entry, and the player gets a line of praise.
        if (TryCount < fame.score) {
            enterScore(fame, TryCount, BestScoresTitle);
            return;
        }
        if (TryCount > shame.score) {
            enterScore(shame, TryCount, WorstScoresTitle);
            return;
        }
    }

    random.randomize();
    MessageIndex = int16(random.between1And(MessageCount));
    if (IsTwoPlayer == 0) {
        lblNana->setCaption(PraiseMessages[MessageIndex]);
    } else if (CurrentPlayer == Players::SecondPlayer) {
        lblNana->setCaption(WinnerMessages[MessageIndex] + Player2Name);
        Player2Wins = saturatingAdd(Player2Wins, 1);
    } else {
        lblNana->setCaption(WinnerMessages[MessageIndex] + Player1Name);
        Player1Wins = saturatingAdd(Player1Wins, 1);
    }
}

// The score goes in first, so a cancelled prompt leaves it with an empty name.
void Zuno::enterScore(const TableEntry &entry, int16 score, const QString &title)
{
    entry.score = score;
    EnteredName = dialogs.InputBox(NamePrompt, title);
    entry.name = platform::properCase(EnteredName);
    showScoreWindow();
}
