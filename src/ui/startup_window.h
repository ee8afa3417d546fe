// The start-up window: shown while the game loads, then hidden for the whole
// run. It holds the multimedia control that every tune of the game plays through.
#pragma once

#include "platform/form.h"
#include "platform/mm_control.h"
#include "platform/picture_box.h"
#include "platform/picture_list.h"

#include <QWidget>
#include <functional>

class FrmOpen : public QWidget {
    Q_OBJECT
public:
    FrmOpen(platform::SequencerDevice *device, const QDir &runFolder);

    void Form_Load();
    void Form_Activate();

    // What Activate shows: the main window.
    std::function<void()> showMainWindow;

    platform::MMControl MMControl1;
    platform::PictureList StartupPictures{QStringLiteral("startup")};
    platform::PictureList WindowPictures{QStringLiteral("window")};

private:
    platform::Form *form;
};
