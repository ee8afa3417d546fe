#include "picture_list.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <map>
#include <stdexcept>

namespace platform {

namespace {

// The decoded sheets of the lists alive, by name: two lists of one name (two
// windows with the same icon) share the sheet, and it goes with the last of them.
std::map<QString, std::weak_ptr<QPixmap>> &decodedSheets()
{
    static std::map<QString, std::weak_ptr<QPixmap>> sheets;
    return sheets;
}

} // namespace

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

QRect PictureList::source(int item, int ratio) const
{
    const int i = item - 1;
    return QRect(QPoint((i % columns) * cell.width(), (i / columns) * cell.height()) * ratio, sizes.at(i) * ratio);
}

// A screen uses one ratio, so a list holds its sheet at that ratio alone: the
// faces' sheet is 16 MB decoded at ratio 2. Should a window move to a screen of
// the other ratio, the sheet is decoded again for it.
const QPixmap &PictureList::sheet(int ratio) const
{
    if (!decoded) {
        std::weak_ptr<QPixmap> &shared = decodedSheets()[name];
        decoded = shared.lock();
        if (!decoded) {
            decoded = std::make_shared<QPixmap>();
            shared = decoded;
        }
    }
    if (decoded->isNull() || decoded->devicePixelRatio() != ratio) {
        // Not through the pixmap cache, which would keep the other ratio's sheet.
        *decoded = QPixmap::fromImage(QImage(ratio == 2 ? QStringLiteral(":/art/%1@2x.png").arg(name)
                                                        : QStringLiteral(":/art/%1.png").arg(name)));
        decoded->setDevicePixelRatio(ratio);
    }
    return *decoded;
}

void PictureList::draw(QPainter &painter, QPoint at, int item) const
{
    const int ratio = sheetRatio(painter.device()->devicePixelRatioF());
    painter.drawPixmap(QRectF(at, size(item)), sheet(ratio), QRectF(source(item, ratio)));
}

QPixmap PictureList::picture(int item, qreal devicePixelRatio) const
{
    const int ratio = sheetRatio(devicePixelRatio);
    QPixmap pixmap = sheet(ratio).copy(source(item, ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace platform
