// A score window that records its showings instead of waiting for a player, and
// lets a test act while it stands "open".
#pragma once

#include "ui/hi_score_window.h"

#include <functional>

class ScriptedScoreWindow : public ScoreWindow {
public:
    void showModal(ScoreTables &, platform::Dialogs &) override
    {
        ++opened;
        if (whileOpen)
            whileOpen();
    }

    int opened = 0;
    std::function<void()> whileOpen;
};
