/*
 * Builds the score window's widgets and shows it. A dark green form holds three picture boxes (two
 * logos and the animated title), three yellow-captioned group boxes, and nine rows of a green
 * heading, a white name box and a score box. Below them sit the OK and Clear buttons, and the
 * title timer is hooked to Timer1_Timer. Each row's member pointers are assigned through
 * references in a row table, which lets fillBoxes reach them by level. showModal calls Form_Load
 * first, which starts the timer, resets the title and logos and fills the boxes; it then places
 * the window and enters the modal loop.
 */
#include "hi_score_window.h"

#include "platform/fonts.h"
#include "platform/multi_line_text_box.h"
#include "platform/units.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using platform::layoutFont;
using platform::pixelRect;

namespace {

const QColor DarkGreen(0, 128, 0), Green(0, 255, 0), Yellow(255, 255, 0), White(255, 255, 255);

// The palette is taken by value and returned changed. It sets both colours for the active,
// inactive and disabled groups, so a widget looks the same when the window loses focus or the
// widget is disabled.
QPalette coloured(QPalette palette, QColor fore, QColor back)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, back);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, fore);
    }
    return palette;
}

} // namespace

FrmHiScore::FrmHiScore(QWidget *parent, ScoreTables &scoreTables, platform::Dialogs &boxes)
    : FixedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      form(new platform::Form(this)), tables(scoreTables), dialogs(boxes)
{
    setWindowTitle(QStringLiteral("Zuno! Best Scores"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    form->setPalette(coloured(form->palette(), White, DarkGreen));
    setFixedSize(pixelRect(0, 0, 7095, 6420).size());

    // The logos are 735 wide at lefts 120 and 6240, so the right one ends at 6975, the same right
    // edge as the group boxes (120 + 6855).
    auto logo = [this](int left) {
        auto *box = new platform::PictureBox(*form, left, 120, 735, 735, true);
        box->setBackColor(DarkGreen);
        return box;
    };
    a2 = logo(120);
    // A1 is wider, at 1215, and shows the title frames that Timer1_Timer steps through.
    A1 = new platform::PictureBox(*form, 2880, 120, 1215, 735, true);
    A1->setBackColor(DarkGreen);
    A3 = logo(6240);

    const QFont frameFont = layoutFont(QStringLiteral("MS Sans Serif"), 17.25, true);
    auto frame = [&](const char *caption, int top) {
        auto *box = new QGroupBox(QString::fromLatin1(caption), form);
        box->setGeometry(pixelRect(120, top, 6855, 1575));
        box->setFont(frameFont);
        box->setPalette(coloured(box->palette(), Yellow, DarkGreen));
        return box;
    };
    // Frame tops stand 1680 apart, so each 1575-high frame leaves a gap of 105 before the next,
    // for example 960 + 1575 = 2535 against 2640.
    Frame1 = frame("Hall of Fame", 960);
    Frame3 = frame("Best Times", 2640);
    Frame2 = frame("Wall of Shame", 4320);

    // The boxes stand over the frames, in window coordinates.
    const QFont boxFont = layoutFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    // The boxes have no frame and no text margins, so their text starts right at the box edge;
    // fore is green for headings and white for names.
    auto lineBox = [&](int left, int top, int width, const char *text, QColor fore) {
        auto *box = new QLineEdit(QString::fromLatin1(text), form);
        box->setGeometry(pixelRect(left, top, width, 375));
        box->setFrame(false);
        box->setFont(boxFont);
        box->setTextMargins(0, 0, 0, 0);
        box->setPalette(coloured(box->palette(), fore, DarkGreen));
        return box;
    };
    auto scoreBox = [&](int top) {
        auto *box = new platform::MultiLineTextBox(form);
        box->setGeometry(pixelRect(5880, top, 975, 375));
        box->setFont(boxFont);
        box->setPalette(coloured(box->palette(), White, DarkGreen));
        return box;
    };
    // Because the fields are references, the loop below assigns straight into the member pointers.
    // The table lists rows in screen order (fame, times, shame), not in member order.
    struct Row {
        QLineEdit *&heading, *&name;
        platform::MultiLineTextBox *&score;
        const char *caption;
        int top, headingWidth;
    };
    const Row rows[] = {
        {Text1, TxtBeg1, txtBsc1, "Beginner:", 1320, 2775},      {Text3, txtInt1, txtBsc2, "Intermediate:", 1680, 2775},
        {Text6, txtExp1, txtBsc3, "Expert:", 2040, 2775},        {Text7, txtTname1, TxtBtime1, "Beginner:", 3000, 2775},
        {Text9, txtTname2, txtBTime2, "Intermediate:", 3360, 2775}, {Text8, txtTname3, txtBtime3, "Expert:", 3720, 2775},
        {Text2, txtbeg2, txtwsc1, "Beginner:", 4680, 2655},      {Text4, txtInt2, txtwsc2, "Intermediate:", 5040, 2655},
        {Text5, txtExp2, txtwsc3, "Expert:", 5400, 2655},
    };
    // Every row puts its name box at left 3000 and its score box at left 5880, at the same top as
    // its heading.
    for (const Row &row : rows) {
        row.heading = lineBox(240, row.top, row.headingWidth, row.caption, Green);
        row.name = lineBox(3000, row.top, 2895, "", White);
        row.score = scoreBox(row.top);
    }

    const QFont buttonFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    // The buttons take the window's palette recoloured black on grey, not the form's green.
    const QPalette buttonColours = coloured(palette(), Qt::black, QColor(192, 192, 192));
    cmdOK = new platform::CommandButton(*form, QStringLiteral("&OK"), buttonFont, 2520, 6000, 1815, 375);
    cmdOK->setPalette(buttonColours);
    cmdOK->setDefault(true);
    cmdClear = new platform::CommandButton(*form, QStringLiteral("&Clear Score Table"), buttonFont, 5160, 6000, 1815, 375);
    cmdClear->setPalette(buttonColours);

    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdClear->onClick = [this] { cmdClear_Click(); };
    // Form_Load enables Timer1, and each tick then reaches Timer1_Timer through this hook.
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FrmHiScore::showModal()
{
    // Form_Load comes first so that the boxes hold the current tables and the title starts again
    // at its first frame before the window appears.
    Form_Load();
    // Only the position comes from pixelRect here; the size stays as the constructor fixed it.
    move(screenOrigin() + pixelRect(1260, 345, 0, 0).topLeft());
    cmdOK->setFocus();
    exec();
}

