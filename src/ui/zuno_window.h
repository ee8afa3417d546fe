// The main window's controls as the layout creates them: menus, toolbar, board,
// message area and timers. The game's procedures (class Zuno) change them.
#pragma once

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/menu_item.h"
#include "platform/picture_box.h"
#include "platform/picture_list.h"
#include "platform/shape.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "ui/timer_intervals.h"

#include <QMainWindow>
#include <array>
#include <memory>

class ZunoWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ZunoWindow(QWidget *parent = nullptr);
    ~ZunoWindow() override;

    using Label = platform::Label;
    using Shape = platform::Shape;
    using PictureBox = platform::PictureBox;
    using MenuItem = platform::MenuItem;
    using Timer = platform::Timer;

    platform::Form *form;

    // Picture lists: tile faces, and the tile backs with the toolbar buttons.
    platform::PictureList ImageList1{QStringLiteral("imagelist1")};
    platform::PictureList ImageList2{QStringLiteral("imagelist2")};
    platform::PictureList WindowPictures{QStringLiteral("window")};

    // On the window's surface, back to front.
    std::unique_ptr<Shape> Surround;
    std::unique_ptr<Label> lbl1, lblC, lblB, lblA, lblF, lblE, lblD;
    std::unique_ptr<Shape> ToolBar, InnerBord;
    std::unique_ptr<Label> lblTries;
    std::unique_ptr<Label> lbl12, lbl11, lbl10, lbl9, lbl8, lbl7, lbl6, lbl5, lbl4, Lbl3, lbl2;
    std::unique_ptr<Label> lblNana, lblplayer1, lblplayer2;
    std::unique_ptr<Shape> Shpplay1, shpplay2;
    std::array<Label *, 6> RowLabels{};      // A..F
    std::array<Label *, 12> ColumnLabels{};  // 1..12

    // Windowed controls, back to front.
    platform::TextBox *TxtBackground;
    platform::TextBox *txtWord;
    std::array<PictureBox *, 73> G{};        // tiles; G[0] never shows
    PictureBox *Pic3x8, *pic4x10, *pic6x12, *Pic1player, *pic2player, *picMov, *PicFlag, *PicNums, *PicCards,
        *Piccols, *PicRS, *Picture10;
    platform::CommandButton *CmdNewGame;

    // Menus.
    std::unique_ptr<MenuItem> mnuNewGame, mnuSep1, mnuShortTunes, mnuNoTunes, mnucontinuous, mnuSep5, mnuDisableWilds,
        mnusep4, mnuHiScore, mnuSep2, mnuExit;
    std::unique_ptr<MenuItem> mnu3X8, mnu4X10, mnu5X12, mnusep6, mnu1Player, mnu2Player;
    std::unique_ptr<MenuItem> MnuAnything, mnuFlags, mnuNumbers, mnuPlayCards, mnuColors, mnuColors2, mnusep7,
        mnuUserWord, mnuComputerWord;
    std::unique_ptr<MenuItem> mnuShowHelp, mnusep3, MnuAbout;

    Timer Timer1{Intervals::EndDisplayFirstTick, false};
    Timer Timer2{Intervals::FirstAnimation, true};
    Timer Timer3{Intervals::StartDisplayPause, true};
    Timer Timer4{Intervals::WrongGuessLock, false};
    Timer Timer5{Intervals::ClockFirstTick, true};

    // The picture of item n of ImageList2, as toolbar and tile backs use it.
    platform::Picture list2(int item) const { return {&ImageList2, item}; }

    // The place and size of the window when it is not maximised, in pixels.
    static QRect restoredGeometry();

protected:
    // Maximised, the window fills the screen; restored, it takes its own place
    // and size, with a border that cannot be dragged.
    void changeEvent(QEvent *event) override;

private:
    void buildSurface();
    void buildWindowedControls();
    void buildMenus();
};
