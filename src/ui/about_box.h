// The About box: who made the game, on green, with a button nobody sees.
#pragma once

#include "platform/command_button.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/line.h"

#include "platform/fixed_dialog.h"
#include <memory>

// What the game asks of the About box: show it modally and return once it is hidden.
class AboutBox {
public:
    virtual ~AboutBox() = default;
    virtual void showModal(platform::Dialogs &dialogs) = 0;
};

class FrmAbout : public platform::FixedDialog, public AboutBox {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *parent);
    ~FrmAbout() override;

    void showModal(platform::Dialogs &dialogs) override;

    // Events.
    void cmdOK_Click();
    void Command1_Click();

    platform::Form *form;
    std::unique_ptr<platform::Label> Label2, Label1, Label5, Label3, Label4;
    std::unique_ptr<platform::Line> Line1, Line2;
    platform::CommandButton *cmdOK;
    // Below the window's lower edge: only its access key, Alt+J, reaches it.
    platform::CommandButton *Command1;

private:
    platform::Dialogs *dialogs = nullptr;
};
