#include "zuno_fixture.h"

#include <QApplication>
#include <QDir>

void ZunoTest::SetUp()
{
    program = std::make_unique<Program>(services);
    program->start();
}

void ZunoTest::TearDown()
{
    // A window left open would keep the focus from the next test's windows.
    program.reset();
    QApplication::processEvents();
}

void ZunoTest::turn(int tile)
{
    ASSERT_TRUE(zuno().G[tile]->isEnabled()) << "tile " << tile << " cannot be clicked";
    zuno().G[tile]->click();
    zuno().Timer3.fire();
}

void ZunoTest::screenshot(const QString &name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    zuno().resize(800, 600);
    QApplication::processEvents();
    const QPixmap shot = zuno().grab();
    ASSERT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name))) << name.toStdString();
}
