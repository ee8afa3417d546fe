// The help viewer: a window of its own, beside the game and not modal, that
// shows a help file from its contents.
#pragma once

#include <QString>
#include <memory>

class QTextBrowser;

namespace platform {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens the file at its contents and returns at once; whatever the file
    // holds or lacks, the game is not affected.
    virtual void showContents(const QString &helpFile) = 0;
};

class QtHelpViewer : public HelpViewer {
public:
    QtHelpViewer();
    ~QtHelpViewer() override;
    void showContents(const QString &helpFile) override;

    // The viewer's window, made at the first help asked for.
    QTextBrowser *window() const { return browser.get(); }

private:
    std::unique_ptr<QTextBrowser> browser;
};

} // namespace platform
