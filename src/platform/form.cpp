/*
 * Paints windowless controls on the form itself and limits child repaints to the display's frame
 * rate. Each SurfaceControl registers when constructed and reports changed areas through
 * surfaceChanged; paintEvent then redraws, in registration order, each visible control that
 * touches the dirty region. Children queued by repaintAtNextFrame are updated together when a
 * single-shot timer fires.
 */
#include "form.h"

#include "units.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace platform {

Form::Form(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    frameClock.setSingleShot(true);
    connect(&frameClock, &QTimer::timeout, this, &Form::paintFrame);
}

void Form::repaintAtNextFrame(QWidget *child)
{
    waitingForFrame.emplace_back(child);
    if (frameClock.isActive())
        return;
    const qreal hertz = screen() ? screen()->refreshRate() : 60.0;
    // A request while the timer runs only queues the child. At 60 Hz the wait is 16 ms; rates of 1
    // Hz or less count as 60, and the wait stays within 4 to 40 ms.
    frameClock.start(qBound(4, int(1000.0 / (hertz > 1.0 ? hertz : 60.0)), 40));
}

void Form::paintFrame()
{
    std::vector<QPointer<QWidget>> waiting;
    // Swapped out first, so a child queued during these updates waits for the next frame.
    waiting.swap(waitingForFrame);
    for (const QPointer<QWidget> &child : waiting)
        if (child)
            child->update();
}

void Form::addToSurface(SurfaceControl *control)
{
    surface.push_back(control);
}

void Form::surfaceChanged(const QRect &pixels)
{
    update(pixels.adjusted(-2, -2, 2, 2));
}

void Form::setMousePointer(int value)
{
    pointer = value;
    setCursor(value == Pointer::Crosshair ? Qt::CrossCursor : Qt::ArrowCursor);
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    for (const SurfaceControl *control : surface)
        if (control->Visible() && event->region().intersects(control->pixelRect().adjusted(-2, -2, 2, 2)))
            control->paint(painter);
}

void Placed::place(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    const QRect old = pixelRect();
    left = leftTwips;
    top = topTwips;
    width = widthTwips;
    height = heightTwips;
    placed(old);
}

QRect Placed::pixelRect() const
{
    return platform::pixelRect(left, top, width, height);
}

SurfaceControl::SurfaceControl(Form &owner) : form(owner)
{
    form.addToSurface(this);
}

void SurfaceControl::setVisible(bool value)
{
    if (visible == value)
        return;
    visible = value;
    repaint();
}

void SurfaceControl::placed(const QRect &oldPixels)
{
    form.surfaceChanged(oldPixels);
    repaint();
}

void SurfaceControl::repaint()
{
    form.surfaceChanged(pixelRect());
}

} // namespace platform
