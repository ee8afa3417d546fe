// A list of pictures fetched by 1-based item number, drawn at build time into
// sheets at device pixel ratios 1 and 2.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

namespace platform {

class PictureList {
public:
    // name: the sheet's base name among the program's resources (":/art/<name>").
    explicit PictureList(const QString &name);

    int Count() const { return int(sizes.size()); }
    QSize size(int item) const;
    // The picture for drawing on a device of the given pixel ratio; crisp at 1 and 2.
    const QPixmap &picture(int item, qreal devicePixelRatio) const;

private:
    const std::vector<QPixmap> &pixmaps(int ratio) const;
    QString name;
    QSize cell;
    int columns = 1;
    std::vector<QSize> sizes;
    mutable std::vector<QPixmap> ratio1, ratio2;
};

// One item of one list: what a picture box shows.
struct Picture {
    const PictureList *list = nullptr;
    int item = 0;
    bool operator==(const Picture &) const = default;
};

} // namespace platform
