/*
 * Renders picture lists into PNG images. Each picture is drawn alone into a transparent image,
 * scaled by a pixel ratio and clipped to its own size, then copied to the top left of a grid cell
 * as large as the largest picture. writeSheets writes the 1x and 2x sheets first and returns
 * before the manifest is touched if either fails. writeContactSheet lays the same renders at 2x on
 * grey, with a number under each.
 */
#include "sheet.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

namespace art {

namespace {

QSize cellSize(const PictureList &list)
{
    // Starting at 1 x 1 keeps the cell non-empty even for an empty list.
    QSize cell(1, 1);
    for (const Picture &pic : list)
        cell = cell.expandedTo(pic.size);
    return cell;
}

QImage render(const Picture &pic, int ratio)
{
    QImage img(pic.size * ratio, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(ratio, ratio);
    // Set after scaling, so the clip is in picture pixels: a 49 x 49 picture at ratio 2 is clipped
    // to 98 x 98 device pixels.
    p.setClipRect(QRect(QPoint(0, 0), pic.size));
    pic.draw(p);
    p.end();
    return img;
}

bool writeSheet(const PictureList &list, const QString &path, int ratio)
{
    const QSize cell = cellSize(list) * ratio;
    // Rounds up: 20 pictures over 16 columns give 2 rows, and with fewer pictures than columns the
    // sheet is only as wide as the list.
    const int rows = (int(list.size()) + SheetColumns - 1) / SheetColumns;
    const int columns = qMin<int>(SheetColumns, int(list.size()));
    QImage sheet(cell.width() * columns, cell.height() * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int i = 0; i < int(list.size()); ++i)
        p.drawImage(QPoint((i % SheetColumns) * cell.width(), (i / SheetColumns) * cell.height()),
                    render(list[i], ratio));
    p.end();
    return sheet.save(path, "PNG");
}

} // namespace

bool writeSheets(const PictureList &list, const QString &dir, const QString &name)
{
    if (!writeSheet(list, dir + '/' + name + ".png", 1) || !writeSheet(list, dir + '/' + name + "@2x.png", 2))
        return false;
    QFile manifest(dir + '/' + name + ".txt");
    if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&manifest);
    const QSize cell = cellSize(list);
    // The cell is written in 1x pixels; the @2x sheet's cells are twice that.
    out << cell.width() << ' ' << cell.height() << ' ' << SheetColumns << ' ' << list.size() << '\n';
    for (const Picture &pic : list)
        out << pic.size.width() << ' ' << pic.size.height() << '\n';
    return out.status() == QTextStream::Ok;
}

bool writeSingle(const Picture &picture, const QString &path, int ratio)
{
    return render(picture, ratio).save(path, "PNG");
}

bool writeContactSheet(const PictureList &list, const QString &path, int columns)
{
    constexpr int scale = 2;
    const QSize cell = cellSize(list) * scale;
    const int labelHeight = 14;
    const int pad = 6;
    // Columns are at least 60 pixels wide, so the number label has room even under tiny pictures.
    const int stepX = qMax(cell.width(), 60) + pad;
    const int stepY = cell.height() + labelHeight + pad;
    const int rows = (int(list.size()) + columns - 1) / columns;
    QImage sheet(stepX * columns + pad, stepY * rows + pad, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 96));
    QPainter p(&sheet);
    p.setFont(sansFont(11, false));
    for (int i = 0; i < int(list.size()); ++i) {
        const int x = pad + (i % columns) * stepX;
        const int y = pad + (i / columns) * stepY;
        p.drawImage(QPoint(x, y), render(list[i], scale));
        p.setPen(Qt::white);
        p.drawText(QRect(x, y + cell.height(), stepX - pad, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(i + 1));
    }
    p.end();
    return sheet.save(path, "PNG");
}

} // namespace art
