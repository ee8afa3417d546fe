// A window's client area. Labels and shapes have no window of their own: the
// form paints them on its surface in their stacking order, so every windowed
// control (picture box, text box, button) stands in front of all of them.
#pragma once

#include "mouse_pointer.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace platform {

class SurfaceControl;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Controls added later stand in front of those added earlier.
    void addToSurface(SurfaceControl *control);
    void surfaceChanged(const QRect &pixels);

    // Repaints a child at the next frame of the display. The face timer may
    // change pictures hundreds of times a second; nobody sees more than the
    // screen shows, so the pictures are painted once a frame at most.
    void repaintAtNextFrame(QWidget *child);

    // 1 arrow, 2 crosshair; it governs the whole window, tiles included.
    int MousePointer() const { return pointer; }
    void setMousePointer(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFrame();
    std::vector<SurfaceControl *> surface;
    std::vector<QPointer<QWidget>> waitingForFrame;
    QTimer frameClock;
    int pointer = 0;
};

// Geometry in twips, shared by every control.
class Placed {
public:
    virtual ~Placed() = default;
    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    void place(int leftTwips, int topTwips, int widthTwips, int heightTwips);
    QRect pixelRect() const;

protected:
    virtual void placed(const QRect &oldPixels) = 0;
    int left = 0, top = 0, width = 0, height = 0;
};

class SurfaceControl : public Placed {
public:
    explicit SurfaceControl(Form &form);
    bool Visible() const { return visible; }
    void setVisible(bool value);
    virtual void paint(QPainter &painter) const = 0;

protected:
    void placed(const QRect &oldPixels) override;
    void repaint();
    Form &form;
    bool visible = true;
};

} // namespace platform
