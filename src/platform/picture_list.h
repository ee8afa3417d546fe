// A list of pictures fetched by 1-based item number, drawn at build time into
// sheets at device pixel ratios 1 and 2.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

class PictureList {
public:
    // name: the sheet's base name among the program's resources (":/art/<name>").
    explicit PictureList(const QString &name);

    int Count() const { return int(sizes.size()); }
    QSize size(int item) const;
    // Draws the picture with its top left corner at the given place, crisp on a
    // device of pixel ratio 1 or 2, straight from the sheet.
    void draw(QPainter &painter, QPoint at, int item) const;
    // The picture on its own, for a use that keeps a pixmap (a window icon).
    QPixmap picture(int item, qreal devicePixelRatio) const;

private:
    static int sheetRatio(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }
    QRect source(int item, int ratio) const;
    const QPixmap &sheet(int ratio) const;
    QString name;
    QSize cell;
    int columns = 1;
    std::vector<QSize> sizes;
    // Shared by every list of the same name, decoded for one ratio only.
    mutable std::shared_ptr<QPixmap> decoded;
};

// One item of one list: what a picture box shows.
struct Picture {
    const PictureList *list = nullptr;
    int item = 0;
    bool operator==(const Picture &) const = default;
};

} // namespace platform
