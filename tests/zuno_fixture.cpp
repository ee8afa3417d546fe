/*
 * Gives each test a freshly started Program built from the fixture's services, and destroys it
 * afterwards. Tests click tiles with turn, which fires the pause timer at once, capture the window
 * with screenshot, and check single tiles with shotShowsTile, which redraws a tile and compares it
 * with the shot.
 */
#include "zuno_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

void ZunoTest::SetUp()
{
    program = std::make_unique<Program>(services);
    program->start();
}

void ZunoTest::TearDown()
{
    // A window left open would keep the focus from the next test's windows.
    program.reset();
    // Runs the events that destroying the program left pending, so none reach the next test.
    QApplication::processEvents();
}

void ZunoTest::turn(int tile)
{
    ASSERT_TRUE(zuno().G[tile]->isEnabled()) << "tile " << tile << " cannot be clicked";
    zuno().G[tile]->click();
    zuno().Timer3.fire();
}

QImage ZunoTest::screenshot(const QString &name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    // A fixed size gives every shot the same dimensions; processing events lets the resize lay out
    // and repaint before the grab.
    zuno().resize(800, 600);
    QApplication::processEvents();
    const QPixmap shot = zuno().grab();
    EXPECT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name))) << name.toStdString();
    // RGB32 matches the expected image that shotShowsTile builds, so QImage equality compares like
    // with like.
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

bool ZunoTest::shotShowsTile(const QImage &shot, int tile)
{
    const platform::PictureBox &box = *zuno().G[tile];
    QImage expected(box.size(), QImage::Format_RGB32);
    expected.fill(box.BackColor());
    if (box.picture().list) {
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, box.picture().list->picture(box.picture().item, 1.0));
    }
    const QRect place(box.mapTo(&zuno(), QPoint(0, 0)), box.size());
    // Tiles of 735 twips on a grid of 720 overlap their neighbours by a pixel.
    const QRect inside = QRect(QPoint(0, 0), box.size()).adjusted(1, 1, -1, -1);
    // Only the area one pixel in from each edge is compared: for a 49x49 tile, a 47x47 square at
    // the tile's place in the window.
    return shot.copy(inside.translated(place.topLeft())) == expected.copy(inside);
}
