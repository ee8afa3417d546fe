// The offers a paste may find on the clipboard, for the tests that paste into
// every box a player can type into.
#pragma once

#include <QImage>
#include <QMimeData>
#include <QString>
#include <functional>
#include <vector>

// What the clipboard may offer at a paste. On X11 an empty clipboard, or one
// whose owner has gone, offers data of no format at all.
struct ClipboardCase {
    const char *what;
    std::function<QMimeData *()> offer;
    QString pasted;   // what a paste adds to the box
};

inline std::vector<ClipboardCase> clipboardCases()
{
    return {
        {"an empty clipboard", [] { return new QMimeData; }, QString()},
        {"plain text", [] {
             auto *data = new QMimeData;
             data->setText(QStringLiteral("42"));
             return data;
         }, QStringLiteral("42")},
        {"rich text, taken as plain", [] {
             auto *data = new QMimeData;
             data->setHtml(QStringLiteral("<b>big</b>"));
             data->setText(QStringLiteral("big"));
             return data;
         }, QStringLiteral("big")},
        {"a picture alone", [] {
             auto *data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             return data;
         }, QString()},
    };
}

