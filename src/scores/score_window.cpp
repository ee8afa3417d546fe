#include "game/zuno.h"

#include "platform/text.h"
#include "scores/score_tables.h"
#include "ui/hi_score_window.h"

#include <QLineEdit>

using platform::numberText;

// The same showing from the menu and after a new table entry. The flag keeps
// the end display from taking the focus while the window is up. A game judged
// while the menu's window is open shows a second window over it; closing that
// one leaves the flag up for the window still open below.
void Zuno::showScoreWindow()
{
    const int16 below = shared.ScoreWindowOpen;
    shared.ScoreWindowOpen = 1;
    windows.scoreWindow().showModal(shared, dialogs);
    shared.ScoreWindowOpen = below;
}

void FrmHiScore::Form_Load()
{
    Timer1.setEnabled(true);
    TitleFrame = ScorePictures::FirstTitleFrame;
    TitleDirection = 0;
    a2->setPicture({&ImageList1, ScorePictures::LogoTile});
    A3->setPicture({&ImageList1, ScorePictures::LogoTile});
    fillBoxes();
}

// The title runs 1 to 8 and back to 2, so frame 8 shows on two ticks in a
// row and frame 1 on one: a cycle of 15 ticks.
void FrmHiScore::Timer1_Timer()
{
    A1->setPicture({&ImageList1, TitleFrame});
    if (TitleDirection == 0)
        ++TitleFrame;
    if (TitleFrame == ScorePictures::LastTitleFrame + 1)
        TitleDirection = 1;
    if (TitleDirection == 1)
        --TitleFrame;
    if (TitleFrame == ScorePictures::FirstTitleFrame)
        TitleDirection = 0;
}

// Hiding ends the modal showing; the caller then unloads the window.
void FrmHiScore::cmdOK_Click()
{
    hide();
}

// The cleared tables reach the score file only through Exit.
void FrmHiScore::cmdClear_Click()
{
    const int answer = dialogs.MsgBox(QStringLiteral("Are you sure?"),
                                      platform::MsgBoxButtons::YesNo | platform::MsgBoxButtons::Question,
                                      QStringLiteral("Clear Score Table"));
    if (answer != platform::MsgBoxResult::Yes)
        return;
    setDefaultTables(tables);
    fillBoxes();
}

// Names as stored, trailing blanks and all; numbers with their leading blank.
// A name too long for its box shows its beginning.
void FrmHiScore::fillBoxes()
{
    auto showName = [](QLineEdit *box, const QString &name) {
        box->setText(name);
        box->setCursorPosition(0);
    };
    QLineEdit *fameNames[] = {TxtBeg1, txtInt1, txtExp1}, *shameNames[] = {txtbeg2, txtInt2, txtExp2},
              *timeNames[] = {txtTname1, txtTname2, txtTname3};
    platform::MultiLineTextBox *fameScores[] = {txtBsc1, txtBsc2, txtBsc3}, *shameScores[] = {txtwsc1, txtwsc2, txtwsc3},
              *bestTimes[] = {TxtBtime1, txtBTime2, txtBtime3};
    for (int16 level = Level::Beginner; level <= Level::Expert; ++level) {
        const int i = level - 1;
        const TableEntry fame = fameEntry(tables, level), shame = shameEntry(tables, level),
                         time = timeEntry(tables, level);
        showName(fameNames[i], fame.name);
        fameScores[i]->setPlainText(numberText(fame.score));
        showName(shameNames[i], shame.name);
        shameScores[i]->setPlainText(numberText(shame.score));
        showName(timeNames[i], time.name);
        bestTimes[i]->setPlainText(numberText(time.score));
    }
}
