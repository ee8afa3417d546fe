/*
 * Declares a push button that reports clicks through an assignable onClick callback and follows
 * its Form's twip placement.
 */
#pragma once

#include "form.h"

#include <QPushButton>
#include <functional>

namespace platform {

class CommandButton : public QPushButton, public Placed {
    Q_OBJECT
public:
    CommandButton(Form &form, const QString &caption, const QFont &font, int left, int top, int width, int height);
    std::function<void()> onClick;

protected:
    void placed(const QRect &oldPixels) override;
};

} // namespace platform
