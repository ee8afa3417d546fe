/*
 * A push button on a Form, placed in twips. Its clicked signal calls onClick only when onClick is
 * set. placed moves it to its pixel rectangle.
 */
#include "command_button.h"

namespace platform {

CommandButton::CommandButton(Form &form, const QString &caption, const QFont &font, int leftTwips, int topTwips,
                             int widthTwips, int heightTwips)
    : QPushButton(caption, &form)
{
    setFont(font);
    place(leftTwips, topTwips, widthTwips, heightTwips);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CommandButton::placed(const QRect &)
{
    setGeometry(pixelRect());
}

} // namespace platform
