#include "text_box.h"

#include <QPainter>

namespace platform {

TextBox::TextBox(Form &form, QFont f, QColor foreColour, QColor backColour, bool enabled)
    : QWidget(&form), boxFont(std::move(f)), fore(foreColour), back(backColour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks fall through to nothing: the tiles in front take them where they stand.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::setEnabled(enabled);
}

void TextBox::setText(const QString &value)
{
    if (text == value)
        return;
    text = value;
    update();
}

void TextBox::setBackColor(QColor colour)
{
    back = colour;
    update();
}

void TextBox::setVisible(bool value)
{
    shownFlag = value;
    QWidget::setVisible(value);
}

void TextBox::placed(const QRect &)
{
    setGeometry(pixelRect());
}

void TextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back);
    painter.setFont(boxFont);
    // A disabled box draws its text in the desktop's grey for disabled text, which
    // also reads far better on the white panel than yellow would.
    painter.setPen(isEnabled() ? fore : QColor(128, 128, 128));
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

} // namespace platform
