// The tests run inside one QApplication, created before any widget or pixmap,
// with the default face the game gives it.
#include "platform/fonts.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The data folder of every test run is a fresh temporary one.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setFont(platform::proportionalFace(QApplication::font()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
