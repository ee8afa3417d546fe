// A borderless multi-line text box that takes typing, with its text centred,
// as the score window's number boxes are.
#pragma once

#include <QTextEdit>

namespace platform {

class MultiLineTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent);

protected:
    // A paste or a drop brings plain text only. Qt 6.4's own handling reads
    // the first format of whatever is offered without asking whether there is
    // one, and an empty clipboard on X11 offers none: Ctrl+V then crashes.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace platform
