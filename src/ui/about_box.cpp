/*
 * Builds the About box and shows it modally. A fixed-size green form fills the dialog through a
 * layout with no margins. On it sit white centred captions, split by two yellow lines, and two
 * grey buttons whose onClick hooks call the click handlers. showModal keeps the dialogs object,
 * places the window relative to screenOrigin and then runs the dialog's own event loop until the
 * box is hidden or closed.
 */
#include "about_box.h"

#include "platform/fonts.h"
#include "platform/units.h"

#include <QKeyEvent>
#include <QVBoxLayout>

using platform::Label;
using platform::layoutFont;
using platform::pixelRect;

namespace {

// Green fills the form and backs every caption, white writes the captions, and yellow draws the
// two rules.
const QColor Green(0, 128, 0), White(255, 255, 255), Yellow(255, 255, 0);

} // namespace

FrmAbout::FrmAbout(QWidget *parent)
    : FixedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      form(new platform::Form(this))
{
    setWindowTitle(QStringLiteral("Zuno!"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    QPalette colours = form->palette();
    colours.setColor(QPalette::Window, Green);
    form->setPalette(colours);
    // Only the size of this zero-origin rectangle is used, so the dialog cannot be resized from
    // 5250 by 2790 in pixelRect's units.
    setFixedSize(pixelRect(0, 0, 5250, 2790).size());

    const QFont font = layoutFont(QStringLiteral("System"), 9.75, true);
    // All captions share one bold font, the same colours and centring; each made label goes into a
    // unique_ptr member, so it lives as long as the box.
    auto label = [&](const QString &caption, int left, int top, int width, int height) {
        auto made = std::make_unique<Label>(*form, caption, font, White, Green, false, Label::Align::Center);
        made->place(left, top, width, height);
        return made;
    };
    Label2 = label(QStringLiteral("Zuno! for Windows"), 240, 120, 4815, 255);
    Line1 = std::make_unique<platform::Line>(*form, QPoint(240, 480), QPoint(5040, 480), Yellow, 3);
    Label1 = label(QStringLiteral("Programming and Musical Adaptations by:"), 120, 600, 5055, 255);
    Label5 = label(QStringLiteral("Rowan Ashby   \"Ashby Tile & Tune\""), 120, 960, 5055, 375);
    Line2 = std::make_unique<platform::Line>(*form, QPoint(240, 1320), QPoint(5040, 1320), Yellow, 3);
    Label3 = label(QStringLiteral("Graphics (Portions) by:  Ilse Marten"), 0, 1440, 5295, 255);
    Label4 = label(QStringLiteral("Technical Consultant:     Theo Brandt"), 0, 1800, 5295, 255);

    cmdOK = new platform::CommandButton(*form, QStringLiteral("&OK"), font, 2040, 2280, 1215, 375);
    cmdOK->setDefault(true);
    Command1 = new platform::CommandButton(*form, QStringLiteral("&J"), font, 2040, 3000, 1215, 495);
    // The form's green palette would otherwise carry over to the buttons, so both are given a grey
    // face and black text.
    for (QPushButton *button : {static_cast<QPushButton *>(cmdOK), static_cast<QPushButton *>(Command1)}) {
        QPalette plain = button->palette();
        plain.setColor(QPalette::Button, QColor(192, 192, 192));
        plain.setColor(QPalette::ButtonText, Qt::black);
        button->setPalette(plain);
    }
    cmdOK->onClick = [this] { cmdOK_Click(); };
    Command1->onClick = [this] { Command1_Click(); };
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::showModal(platform::Dialogs &boxes)
{
    // It is stored before exec so that the handlers, which run inside the modal loop, can reach
    // the dialogs object.
    dialogs = &boxes;
    // The place is that of the inner area, not of the frame around it.
    setGeometry(QRect(screenOrigin() + pixelRect(2100, 1845, 0, 0).topLeft(), size()));
    cmdOK->setFocus();
    exec();
}

