#include "modal_windows.h"

FrmGuessTheWord &QtModalWindows::frmGuessTheWord()
{
    if (!strip)
        strip = new FrmGuessTheWord(owner);
    return *strip;
}
