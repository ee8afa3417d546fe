// A guess strip that answers from a script instead of waiting for a player, and
// lets a test act while it stands "open" (a timer tick, a look at the board).
#pragma once

#include "ui/guess_strip.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>

class ScriptedGuessStrip : public GuessStrip {
public:
    void showModal(QString &guessText) override
    {
        ++opened;
        if (whileOpen)
            whileOpen();
        // An exhausted script, or std::nullopt, closes the strip without Enter.
        if (typed.empty())
            return;
        const std::optional<QString> entry = typed.front();
        typed.pop_front();
        if (entry)
            guessText = *entry;
    }

    std::deque<std::optional<QString>> typed;   // what is typed before Enter
    std::function<void()> whileOpen;
    int opened = 0;
};
