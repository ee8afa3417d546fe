/*
 * Builds the main game window. A black form is the central widget. It carries the drawn board
 * surface (surround, toolbar, border, row and column labels, tries, message and player labels),
 * then the windowed controls (two large text boxes, 73 tile picture boxes, the toolbar buttons and
 * a New Game button), then four menus. The constructor sets palette, font, geometry and pointer
 * before calling the three builders in that order. changeEvent lets the window be sized freely
 * only while it is maximised or full screen, and otherwise pins it to restoredGeometry.
 */
#include "zuno_window.h"

#include "platform/fonts.h"
#include "platform/units.h"

#include <QEvent>
#include <QMenuBar>

using platform::layoutFont;

namespace {

const QColor Black(0, 0, 0), White(255, 255, 255), Red(255, 0, 0), Blue(0, 0, 255), Yellow(255, 255, 0),
    LightGrey(192, 192, 192);

} // namespace

ZunoWindow::ZunoWindow(QWidget *parent) : QMainWindow(parent), form(new platform::Form(this))
{
    setWindowTitle(QStringLiteral("Zuno! for Windows  V1.1"));
    setWindowIcon(QIcon(WindowPictures.picture(1, 1.0)));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, Black);
    form->setPalette(palette);
    // This window font is what font() returns when the New Game button is made later.
    setFont(layoutFont(QStringLiteral("System"), 9.75, true));
    setCentralWidget(form);
    // The window opens maximised; this is its place and size when restored.
    setGeometry(restoredGeometry());
    form->setMousePointer(platform::Pointer::Arrow);

    buildSurface();
    buildWindowedControls();
    buildMenus();
}

ZunoWindow::~ZunoWindow() = default;

QRect ZunoWindow::restoredGeometry()
{
    // One fixed rectangle serves both the constructor and changeEvent, so the restored place never
    // depends on where the window was before.
    return platform::pixelRect(1680, 1260, 5640, 5505);
}

void ZunoWindow::changeEvent(QEvent *event)
{
    // The base class handles the event first, and only then are the size limits changed.
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates state = windowState();
    // While maximised or full screen, the limits are lifted so the window can fill the screen; a
    // plain minimise takes neither branch and leaves the limits as they were.
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!(state & Qt::WindowMinimized)) {
        // Shown maximised after filling the screen, the window would otherwise
        // keep the whole screen as its restored size.
        setGeometry(restoredGeometry());
        // Calling setFixedSize after setGeometry pins minimum and maximum to the restored size.
        // For example, leaving the maximised state returns the window to that rectangle and stops
        // the user resizing it.
        setFixedSize(restoredGeometry().size());
    }
}

void ZunoWindow::buildSurface()
{
    using platform::Form;
    Form &f = *form;
    const QFont boardLabelFont = layoutFont(QStringLiteral("Times New Roman"), 14.25, true);
    // Every row and column caption shares this font and the blue-on-red colours. None of them is
    // placed here, unlike the tries, message and player labels below.
    auto boardLabel = [&](const char *caption) {
        return std::make_unique<Label>(f, QString::fromLatin1(caption), boardLabelFont, Blue, Red, true, Label::Align::Left, true);
    };

    Surround = std::make_unique<Shape>(f, Shape::Kind::RoundedRectangle, Red, Red, 10);
    lbl1 = boardLabel("1");
    lblC = boardLabel("C");
    lblB = boardLabel("B");
    lblA = boardLabel("A");
    lblF = boardLabel("F");
    lblE = boardLabel("E");
    lblD = boardLabel("D");
    ToolBar = std::make_unique<Shape>(f, Shape::Kind::RoundedRectangle, LightGrey, Yellow, 2);
    // The toolbar spans 9495 from left 0, the same width the message label uses.
    ToolBar->place(0, 90, 9495, 525);
    InnerBord = std::make_unique<Shape>(f, Shape::Kind::Rectangle, std::nullopt, Black, 4);
    lblTries = std::make_unique<Label>(f, QString(), layoutFont(QStringLiteral("Times New Roman"), 14.25, false), White,
                                       Black, true);
    lblTries->place(840, 5760, 2895, 375);
    lbl12 = boardLabel("12");
    lbl11 = boardLabel("11");
    lbl10 = boardLabel("10");
    lbl9 = boardLabel("9");
    lbl8 = boardLabel("8");
    lbl7 = boardLabel("7");
    lbl6 = boardLabel("6");
    lbl5 = boardLabel("5");
    lbl4 = boardLabel("4");
    Lbl3 = boardLabel("3");
    lbl2 = boardLabel("2");
    lblNana = std::make_unique<Label>(f, QString(), layoutFont(QStringLiteral("Times New Roman"), 26.25, true), White,
                                      Black, true, Label::Align::Center);
    // The message label starts hidden, at the same top, 5640, as the player labels and their
    // outlines.
    lblNana->place(240, 5640, 9495, 615);
    lblNana->setVisible(false);
    const QFont playerFont = layoutFont(QStringLiteral("Times New Roman"), 20.25, true);
    lblplayer1 = std::make_unique<Label>(f, QString(), playerFont, White, Black, true, Label::Align::Left, true);
    // The player labels keep their own width and height; only their position is set.
    lblplayer1->place(360, 5640, lblplayer1->Width(), lblplayer1->Height());
    lblplayer2 = std::make_unique<Label>(f, QString(), playerFont, White, Black, true, Label::Align::Left, true);
    lblplayer2->place(5520, 5640, lblplayer2->Width(), lblplayer2->Height());
    Shpplay1 = std::make_unique<Shape>(f, Shape::Kind::RoundedRectangle, std::nullopt, Yellow, 5);
    // Each player's outline is yellow with no fill, spanning 240 to 4455 for player 1 and 5400 to
    // 9495 for player 2.
    Shpplay1->place(240, 5640, 4215, 525);
    shpplay2 = std::make_unique<Shape>(f, Shape::Kind::RoundedRectangle, std::nullopt, Yellow, 5);
    shpplay2->place(5400, 5640, 4095, 525);

    // Whatever order the labels were made in, RowLabels runs A to F and ColumnLabels runs 1 to 12,
    // so index 0 is A or 1 and the last index is F or 12.
    RowLabels = {lblA.get(), lblB.get(), lblC.get(), lblD.get(), lblE.get(), lblF.get()};
    ColumnLabels = {lbl1.get(), lbl2.get(), Lbl3.get(), lbl4.get(), lbl5.get(), lbl6.get(),
                    lbl7.get(), lbl8.get(), lbl9.get(), lbl10.get(), lbl11.get(), lbl12.get()};
}

void ZunoWindow::buildWindowedControls()
{
    platform::Form &f = *form;
    // Both text boxes use a 72-point bold font on blue. TxtBackground passes one more font flag
    // and takes its text colour from the window palette, while txtWord is yellow.
    TxtBackground = new platform::TextBox(f, layoutFont(QStringLiteral("Times New Roman"), 72, true, true),
                                          palette().color(QPalette::WindowText), Blue, false);
    txtWord = new platform::TextBox(f, layoutFont(QStringLiteral("Times New Roman"), 72, true), Yellow, Blue, true);
    // Tiles G[0] to G[72], 73 in all, are made at 0,0 and 735 square; nothing here gives them
    // their place.
    for (int i = 0; i <= 72; ++i) {
        G[i] = new PictureBox(f, 0, 0, 735, 735, false);
        // Three tiles keep the default pointer; the window's own pointer governs them all the same.
        G[i]->setMousePointer(i == 19 || i == 42 || i == 67 ? platform::Pointer::Default : platform::Pointer::Crosshair);
    }
    // Toolbar buttons share a top of 120 and a width of 735. Lefts step by 720 within a group and
    // by 840 between groups, for example 1680 then 2520.
    auto toolbarButton = [&](int left, int height) { return new PictureBox(f, left, 120, 735, height, true); };
    Pic3x8 = toolbarButton(240, 375);
    pic4x10 = toolbarButton(960, 375);
    pic6x12 = toolbarButton(1680, 375);
    Pic1player = toolbarButton(2520, 375);
    pic2player = toolbarButton(3240, 375);
    picMov = toolbarButton(4080, 375);
    PicFlag = toolbarButton(4800, 375);
    PicNums = toolbarButton(5520, 375);
    PicCards = toolbarButton(6240, 375);
    Piccols = toolbarButton(6960, 375);
    PicRS = toolbarButton(7800, 375);
    // Only Picture10 is 450 high, and it alone gets a picture here, WindowPictures item 2.
    Picture10 = toolbarButton(8520, 450);
    Picture10->setPicture({&WindowPictures, 2});
    CmdNewGame = new platform::CommandButton(f, QStringLiteral("New Game"), font(), 4200, 7000, 1215, 495);
}

void ZunoWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    // Each item is kept in its own unique_ptr member, and every separator entry uses the caption
    // "-".
    auto item = [](QMenu *menu, const char *caption) {
        return std::make_unique<MenuItem>(*menu, QString::fromLatin1(caption));
    };

    // addMenu appends, so the menus appear as Game, Skill Level, Objects and Help, in the order of
    // these calls.
    QMenu *mnuFile = bar->addMenu(QStringLiteral("&Game"));
    mnuNewGame = item(mnuFile, "&New Game");
    mnuSep1 = item(mnuFile, "-");
    mnuShortTunes = item(mnuFile, "Short Tunes");
    mnuNoTunes = item(mnuFile, "No Tunes");
    mnucontinuous = item(mnuFile, "Timed Game");
    mnuSep5 = item(mnuFile, "-");
    mnuDisableWilds = item(mnuFile, "Disable Wild Cards");
    mnusep4 = item(mnuFile, "-");
    mnuHiScore = item(mnuFile, "Hi-Score &Table");
    mnuSep2 = item(mnuFile, "-");
    mnuExit = item(mnuFile, "E&xit");

    QMenu *mnuSize = bar->addMenu(QStringLiteral("&Skill Level"));
    mnu3X8 = item(mnuSize, "&Beginner       (3 x 8)");
    mnu4X10 = item(mnuSize, "&Intermediate  (4 x 10)");
    mnu5X12 = item(mnuSize, "&Expert           (6 x 12)");
    mnusep6 = item(mnuSize, "-");
    mnu1Player = item(mnuSize, "1 Player Game");
    mnu2Player = item(mnuSize, "2 Player Game");

    QMenu *MnuObjects = bar->addMenu(QStringLiteral("&Objects"));
    MnuAnything = item(MnuObjects, "&Anything that moves");
    mnuFlags = item(MnuObjects, "Flags of the &World");
    mnuNumbers = item(MnuObjects, "N&umbers");
    mnuPlayCards = item(MnuObjects, "&Playing Cards   ");
    mnuColors = item(MnuObjects, "&Colors       (Fixed)");
    mnuColors2 = item(MnuObjects, "&Colors       (Randomized)");
    mnusep7 = item(MnuObjects, "-");
    mnuUserWord = item(MnuObjects, "User Word");
    mnuComputerWord = item(MnuObjects, "Computer Generated Words");

    QMenu *mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    // F1 is only part of the caption text; no shortcut is set here.
    mnuShowHelp = item(mnuHelp, "Contents     F1");
    mnusep3 = item(mnuHelp, "-");
    MnuAbout = item(mnuHelp, "About");
}
