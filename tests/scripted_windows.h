// The game's modal windows for tests: scripted ones that answer at once, and
// the real ones for the tests that drive a window as a player would.
#pragma once

#include "scripted_about_box.h"
#include "scripted_guess_strip.h"
#include "scripted_score_window.h"
#include "ui/modal_windows.h"

class ScriptedWindows : public ModalWindows {
public:
    void setOwner(QWidget *owner) override { real.setOwner(owner); }
    GuessStrip &guessStrip() override { return realGuessStrip ? real.guessStrip() : scriptedGuessStrip; }
    ScoreWindow &scoreWindow() override { return realScoreWindow ? real.scoreWindow() : scriptedScoreWindow; }
    AboutBox &aboutBox() override { return realAboutBox ? real.aboutBox() : scriptedAboutBox; }

    ScriptedGuessStrip scriptedGuessStrip;
    ScriptedScoreWindow scriptedScoreWindow;
    ScriptedAboutBox scriptedAboutBox;
    bool realGuessStrip = false;
    bool realScoreWindow = false;
    bool realAboutBox = false;
    QtModalWindows real;
};
