// The smallest Qt Widgets main window with a menu bar: the floor that the
// probes measure the game against.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

inline void furnishBareWindow(QMainWindow &window)
{
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
}
