// Renders every picture list of the game into PNG sheets at ratios 1 and 2, with
// a manifest each, and numbered contact sheets for people to look at.
// Usage: artgen <output folder>
#include "sheet.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);

    struct Named { const char *name; art::PictureList list; int contactColumns; };
    const Named lists[] = {
        {"imagelist1", art::imageList1(), 8},
        {"imagelist2", art::imageList2(), 8},
        {"window", art::windowPictures(), 2},
        {"startup", art::startupPictures(), 4},
        {"score", art::scorePictures(), 3},
    };
    bool ok = true;
    for (const Named &n : lists) {
        ok = art::writeSheets(n.list, dir, QString::fromLatin1(n.name)) && ok;
        ok = art::writeContactSheet(n.list, dir + "/contact_" + n.name + ".png", n.contactColumns) && ok;
    }
    // The window icon alone, at twice its size, for the desktop entry.
    const art::PictureList window = art::windowPictures();
    ok = art::writeSingle(window.front(), dir + "/zuno.png", 2) && ok;
    if (!ok) {
        std::fprintf(stderr, "artgen: could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
