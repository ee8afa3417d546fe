/*
 * Sets up a frameless plain-text editor with no scroll bars and centred lines, and lets pastes and
 * drops through only when they carry text.
 */
#include "multi_line_text_box.h"

#include <QMimeData>
#include <QTextDocument>

namespace platform {

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(false);
    document()->setDocumentMargin(3);
    document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    // Anything without text is dropped silently, and rich text arrives as plain text.
    if (canInsertFromMimeData(source))
        insertPlainText(source->text());
}

} // namespace platform
