/*
 * Builds the start-up window as a top-level, fixed-size dialog with a white form. The form holds
 * ten picture boxes from the startup picture list: a title, eight tiles and a wait message.
 * Form_Activate passes control to whatever showMainWindow holds.
 */
#include "startup_window.h"

#include "platform/units.h"

#include <QVBoxLayout>

FrmOpen::FrmOpen(platform::SequencerDevice *device, const QDir &runFolder)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      MMControl1(device, runFolder), form(new platform::Form(this))
{
    setWindowTitle(QStringLiteral("Initializing Zuno!"));
    setWindowIcon(QIcon(WindowPictures.picture(1, 1.0)));
    // The geometry is set before setFixedSize, because the fixed size is read back from it.
    setGeometry(platform::pixelRect(45, 345, 9525, 1620));
    setFixedSize(size());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, Qt::white);
    form->setPalette(palette);

    auto picture = [this](int left, int top, int item) {
        auto *box = new platform::PictureBox(*form, left, top, 15, 15, true);
        box->setBackColor(Qt::white);
        box->setPicture({&StartupPictures, item});
    };
    picture(2040, 120, 1);                                   // Picture7: the title
    // Tile lefts are 720 apart, from 480 to 5520.
    const int tileLefts[] = {480, 1200, 1920, 2640, 3360, 4080, 4800, 5520};
    for (int i = 0; i < 8; ++i)                              // the second and sixth carry the band
        picture(tileLefts[i], 480, i == 1 || i == 5 ? 3 : 2);
    picture(1680, 1320, 4);                                  // Picture8: "Initializing: Please Wait"
}

void FrmOpen::Form_Activate()
{
    // Until the game assigns showMainWindow, activation does nothing.
    if (showMainWindow)
        showMainWindow();
}
