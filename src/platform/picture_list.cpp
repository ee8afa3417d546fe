#include "picture_list.h"

#include <QFile>
#include <QTextStream>
#include <stdexcept>

namespace platform {

PictureList::PictureList(const QString &listName) : name(listName)
{
    QFile manifest(QStringLiteral(":/art/%1.txt").arg(name));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("picture list missing from the program: " + name.toStdString());
    QTextStream in(&manifest);
    int cellWidth = 0, cellHeight = 0, count = 0;
    in >> cellWidth >> cellHeight >> columns >> count;
    cell = QSize(cellWidth, cellHeight);
    for (int i = 0; i < count; ++i) {
        int w = 0, h = 0;
        in >> w >> h;
        sizes.emplace_back(w, h);
    }
    if (in.status() != QTextStream::Ok || columns < 1 || count < 1)
        throw std::runtime_error("picture list damaged: " + name.toStdString());
}

QSize PictureList::size(int item) const
{
    return sizes.at(item - 1);
}

const std::vector<QPixmap> &PictureList::pixmaps(int ratio) const
{
    std::vector<QPixmap> &cache = ratio == 2 ? ratio2 : ratio1;
    if (cache.empty()) {
        const QPixmap sheet(ratio == 2 ? QStringLiteral(":/art/%1@2x.png").arg(name) : QStringLiteral(":/art/%1.png").arg(name));
        cache.reserve(sizes.size());
        for (int i = 0; i < int(sizes.size()); ++i) {
            const QRect source(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()) * ratio,
                               sizes[i] * ratio);
            QPixmap pixmap = sheet.copy(source);
            pixmap.setDevicePixelRatio(ratio);
            cache.push_back(pixmap);
        }
    }
    return cache;
}

const QPixmap &PictureList::picture(int item, qreal devicePixelRatio) const
{
    return pixmaps(devicePixelRatio > 1.0 ? 2 : 1).at(item - 1);
}

} // namespace platform
