#include "guess_strip.h"

#include "platform/fonts.h"
#include "platform/units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::layoutFont;
using platform::pixelRect;

namespace {

// Letters appear in upper case as they are typed; keys without an upper-case
// form (digits, punctuation, Backspace, Enter) pass as they are.
class UpperCaseLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString upper = event->text().toUpper();
        if (upper == event->text()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        QKeyEvent shifted(event->type(), event->key(), event->modifiers(), upper, event->isAutoRepeat(),
                          ushort(event->count()));
        QLineEdit::keyPressEvent(&shifted);
        event->setAccepted(shifted.isAccepted());
    }
};

} // namespace

FrmGuessTheWord::FrmGuessTheWord(QWidget *parent) : FixedDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    QPalette colours = palette();
    for (QPalette::ColorRole back : {QPalette::Window, QPalette::Base})
        colours.setColor(back, black);
    for (QPalette::ColorRole fore : {QPalette::WindowText, QPalette::Text})
        colours.setColor(fore, white);
    setPalette(colours);
    setAutoFillBackground(true);

    // Created in tab order, so the text box has the focus when the strip opens.
    TxtName = new UpperCaseLineEdit(this);
    TxtName->setGeometry(pixelRect(5280, 90, 3015, 480));
    TxtName->setFrame(false);
    TxtName->setAlignment(Qt::AlignCenter);
    TxtName->setFont(layoutFont(QStringLiteral("Times New Roman"), 21.75, true));

    lblGuess = new QLabel(QStringLiteral("Guess the Word:"), this);
    lblGuess->setGeometry(pixelRect(120, 0, 5055, 615));
    lblGuess->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblGuess->setFont(layoutFont(QStringLiteral("Times New Roman"), 26.25, true));

    // Below the strip's lower edge, never seen: Enter clicks it as the default button.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(pixelRect(7080, 1200, 735, 735));
    cmdOK->setFont(layoutFont(QStringLiteral("System"), 9.75, true));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &FrmGuessTheWord::cmdOK_Click);
    setTabOrder(TxtName, cmdOK);
}

void FrmGuessTheWord::showModal(QString &guess)
{
    guessText = &guess;
    setGeometry(pixelRect(45, 6195, 9495, 540).translated(screenOrigin()));
    TxtName->setFocus();
    exec();
    guessText = nullptr;
}

void FrmGuessTheWord::cmdOK_Click()
{
    if (guessText)
        *guessText = TxtName->text();
    TxtName->clear();
    accept();
}


void FrmGuessTheWord::reject()
{
    TxtName->clear();
    QDialog::reject();
}
