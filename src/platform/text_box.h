#pragma once

#include "form.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace platform {

// A borderless multi-line text box with centred text. The game only ever shows
// text in it, so it takes no keyboard input of its own.
class TextBox : public QWidget, public Placed {
    Q_OBJECT
public:
    TextBox(Form &form, QFont font, QColor fore, QColor back, bool enabled);

    const QString &Text() const { return text; }
    void setText(const QString &value);
    QColor BackColor() const { return back; }
    void setBackColor(QColor colour);
    QColor ForeColor() const { return fore; }
    bool Visible() const { return shownFlag; }
    void setVisible(bool value) override;
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value) { QWidget::setEnabled(value); }

protected:
    void placed(const QRect &oldPixels) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString text;
    QFont boxFont;
    QColor fore, back;
    bool shownFlag = true;
};

} // namespace platform
