// An About box that records its showings and closes at once.
#pragma once

#include "ui/about_box.h"

#include <functional>

class ScriptedAboutBox : public AboutBox {
public:
    void showModal(platform::Dialogs &) override
    {
        ++opened;
        if (whileOpen)
            whileOpen();
    }

    int opened = 0;
    std::function<void()> whileOpen;
};
