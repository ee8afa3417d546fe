// A score window that records its showings instead of waiting for a player, and
// lets a test act while it stands "open".
#pragma once

#include "ui/hi_score_window.h"

#include <functional>

class ScriptedScoreWindow : public ScoreWindow {
public:
    void showModal(ProgramState &tables, platform::Dialogs &) override
    {
        ++opened;
        flagWhileOpen = tables.ScoreWindowOpen;
        if (whileOpen)
            whileOpen();
    }

    int opened = 0;
    int16 flagWhileOpen = -1;   // ScoreWindowOpen as the last showing found it
    std::function<void()> whileOpen;
};
