// The score window: the Hall of Fame, the Best Times and the Wall of Shame,
// one row per skill level, under a waving title. Always shown modally.
#pragma once

#include "scores/score_tables.h"
#include "platform/command_button.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/multi_line_text_box.h"
#include "platform/picture_box.h"
#include "platform/picture_list.h"
#include "platform/timer.h"

#include "platform/fixed_dialog.h"

class QGroupBox;
class QLineEdit;

// What the game asks of the score window: load it from the tables, show it
// modally and return once it has been hidden and unloaded.
class ScoreWindow {
public:
    virtual ~ScoreWindow() = default;
    virtual void showModal(ScoreTables &tables, platform::Dialogs &dialogs) = 0;
};

// The items of the window's picture list.
namespace ScorePictures {
constexpr int FirstTitleFrame = 1, LastTitleFrame = 8;
constexpr int LogoTile = 9;
} // namespace ScorePictures

class FrmHiScore : public platform::FixedDialog {
    Q_OBJECT
public:
    FrmHiScore(QWidget *parent, ScoreTables &tables, platform::Dialogs &dialogs);

    // Load, then the modal showing; returns once the window is hidden.
    void showModal();

    // Events; their procedures live with the score tables.
    void Form_Load();
    void Timer1_Timer();
    void cmdOK_Click();
    void cmdClear_Click();

    platform::Form *form;
    platform::PictureList ImageList1{QStringLiteral("score")};
    platform::PictureBox *a2, *A1, *A3;
    QGroupBox *Frame1, *Frame3, *Frame2;
    // Row headings, names and scores: Hall of Fame, Best Times, Wall of Shame.
    QLineEdit *Text1, *Text3, *Text6, *Text7, *Text9, *Text8, *Text2, *Text4, *Text5;
    QLineEdit *TxtBeg1, *txtInt1, *txtExp1, *txtTname1, *txtTname2, *txtTname3, *txtbeg2, *txtInt2, *txtExp2;
    platform::MultiLineTextBox *txtBsc1, *txtBsc2, *txtBsc3, *TxtBtime1, *txtBTime2, *txtBtime3, *txtwsc1, *txtwsc2, *txtwsc3;
    platform::CommandButton *cmdOK, *cmdClear;
    platform::Timer Timer1{56, false};

    std::int16_t TitleFrame = 0;
    std::int16_t TitleDirection = 0;

private:
    void fillBoxes();

    ScoreTables &tables;
    platform::Dialogs &dialogs;
};
