/*
 * Supplies the real modal windows: a new score window for each showing, and a guess strip and
 * About box made on first request, all parented to the owner.
 */
#include "modal_windows.h"

void QtScoreWindow::showModal(ScoreTables &tables, platform::Dialogs &dialogs)
{
    FrmHiScore frmHiScore(owner, tables, dialogs);
    frmHiScore.showModal();
}

void QtModalWindows::setOwner(QWidget *window)
{
    owner = window;
    scores.owner = window;
}

FrmGuessTheWord &QtModalWindows::frmGuessTheWord()
{
    if (!strip)
        strip = new FrmGuessTheWord(owner);
    return *strip;
}

FrmAbout &QtModalWindows::frmAbout()
{
    if (!about)
        about = new FrmAbout(owner);
    return *about;
}
