/*
 * Opens a help file in one text browser, made at the first call and reused afterwards. A readable
 * file is loaded as HTML and titled by its document title or, failing that, its file name;
 * anything else shows a not-found message.
 */
#include "help_viewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

QtHelpViewer::QtHelpViewer() = default;
QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::showContents(const QString &helpFile)
{
    if (!browser) {
        // A window of its own, with no owner: it neither blocks the game nor keeps it open.
        browser = std::make_unique<QTextBrowser>();
        browser->setOpenExternalLinks(false);
        // The size is set only at creation, so a window the user resized keeps its size on later
        // calls.
        browser->resize(560, 640);
    }
    const QFileInfo file(helpFile);
    if (file.isFile() && file.isReadable()) {
        browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
        const QString title = browser->documentTitle();
        browser->setWindowTitle(title.isEmpty() ? file.fileName() : title);
    } else {
        browser->setSource(QUrl());
        browser->setPlainText(QStringLiteral("The help file %1 cannot be found.").arg(file.absoluteFilePath()));
        browser->setWindowTitle(file.fileName());
    }
    browser->scrollToAnchor(QString());
    browser->show();
    browser->raise();
    browser->activateWindow();
}

} // namespace platform
