/*
 * Declares a windowed picture control: a QWidget that takes its place in twips from Placed and
 * shows one Picture, with click and pointer-move callbacks.
 */
#pragma once

#include "form.h"
#include "picture_list.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace platform {

class PictureBox : public QWidget, public Placed {
    Q_OBJECT
public:
    PictureBox(Form &form, int left, int top, int width, int height, bool autoSize);

    const Picture &picture() const { return shown; }
    void setPicture(const Picture &picture);
    QColor BackColor() const { return back; }
    void setBackColor(QColor colour);
    // Reports the last value set, not whether the widget is actually on screen, which also depends
    // on its form.
    bool Visible() const { return shownFlag; }
    void setVisible(bool value) override;
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value) { QWidget::setEnabled(value); }
    int MousePointer() const { return pointer; }
    // Only stored; unlike Form::setMousePointer it sets no cursor.
    void setMousePointer(int value) { pointer = value; }

    std::function<void()> onClick;
    std::function<void()> onMouseMove;

    // What a click and a pointer move do, for callers that drive the window by hand.
    void click();
    void mouseOver();

protected:
    void placed(const QRect &oldPixels) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Picture shown;
    QColor back{192, 192, 192};
    Form &form;
    bool autoSize;
    bool shownFlag = true;
    // Set by a left press and cleared by any release, so a click needs both.
    bool pressed = false;
    int pointer = 0;
};

} // namespace platform
