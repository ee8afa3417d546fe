#include "game/zuno.h"

#include "tunes/tune_names.h"
#include "ui/about_box.h"

namespace {

const QString HelpFile = QStringLiteral("zuno.hlp");

} // namespace

// Exit saves the tables and ends the run at once: no question, no tune, and
// a game in progress is dropped unjudged. The game's timers stop first, so
// that nothing ticks under the message of a save that failed.
void Zuno::mnuExit_Click()
{
    for (platform::Timer *timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5})
        timer->setEnabled(false);
    CloseDown();
    if (services.endProgram)
        services.endProgram();
}

// The About tune sounds whatever the tune mode.
void Zuno::MnuAbout_Click()
{
    startTune(Tunes::AboutTune);
    windows.aboutBox().showModal(dialogs);
}

// The help file beside the game, at its contents, in a window of its own.
// The "F1" of the menu caption is text only: no key opens the help.
void Zuno::mnuShowHelp_Click()
{
    services.help.showContents(services.runFolder.filePath(HelpFile));
}

// The box stays loaded, hidden, for the next About.
void FrmAbout::cmdOK_Click()
{
    hide();
}

void FrmAbout::Command1_Click()
{
    if (dialogs)
        dialogs->MsgBox(QStringLiteral("Hello me! Well done for getting this far. Now go and get some sleep."),
                        platform::MsgBoxButtons::OkCancel | platform::MsgBoxButtons::Information,
                        QStringLiteral("Message from Me to Me!"));
}
