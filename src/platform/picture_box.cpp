/*
 * Shows one picture from a picture list on a child widget of its form, over a back colour, and
 * turns a left press and release inside it into a click. Placing it in twips sets the widget's
 * geometry through placed. A new picture is painted at the form's next frame, while a change of
 * back colour repaints through update.
 */
#include "picture_box.h"

#include "units.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(Form &owner, int leftTwips, int topTwips, int widthTwips, int heightTwips, bool sizesItself)
    : QWidget(&owner), form(owner), autoSize(sizesItself)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    place(leftTwips, topTwips, widthTwips, heightTwips);
}

void PictureBox::setPicture(const Picture &picture)
{
    // The face timer hands most tiles the picture they already show; only a change costs a repaint.
    if (shown == picture)
        return;
    shown = picture;
    if (autoSize && shown.list)
        place(left, top, twips(shown.list->size(shown.item).width()), twips(shown.list->size(shown.item).height()));
    form.repaintAtNextFrame(this);
}

void PictureBox::setBackColor(QColor colour)
{
    if (back == colour)
        return;
    back = colour;
    update();
}

void PictureBox::setVisible(bool value)
{
    shownFlag = value;
    QWidget::setVisible(value);
}

void PictureBox::click()
{
    // A disabled picture takes no click, whoever clicks it.
    if (onClick && isEnabled())
        onClick();
}

void PictureBox::mouseOver()
{
    if (onMouseMove)
        onMouseMove();
}

void PictureBox::placed(const QRect &)
{
    setGeometry(pixelRect());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back);
    if (shown.list)
        shown.list->draw(painter, QPoint(0, 0), shown.item);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = pressed;
    pressed = false;
    // A click needs both the left press and the release on this box; a release outside it, or
    // after a press of another button, gives none.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void PictureBox::mouseMoveEvent(QMouseEvent *)
{
    mouseOver();
}

} // namespace platform
