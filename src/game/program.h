// The whole program: the start-up window, the shared state and the main window,
// started in the order the game expects.
#pragma once

#include "game/program_state.h"
#include "game/zuno.h"
#include "ui/startup_window.h"

class Program {
public:
    explicit Program(Services &services);

    // The start-up window loads (the intro starts), shows and shows the main window.
    void start();

    FrmOpen frmOpen;
    ProgramState shared;
    Zuno zuno;
};
