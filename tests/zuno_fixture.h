// A real main window, offscreen, with a silent recording sequencer, scripted
// boxes and windows, a random generator whose clock and seed are fixed and a
// data folder of its own.
#pragma once

#include "game/program.h"
#include "modal_driver.h"
#include "recording_device.h"
#include "recording_help_viewer.h"
#include "scripted_dialogs.h"
#include "scripted_windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// Calls act with the modal window of type W once it is up, looking again every
// 20 ms after the first delay, however slowly the machine gets there, as long
// as the driver it returns is kept.
template <typename W>
[[nodiscard]] ModalDriver whenModalIsUp(const std::function<void(W *)> &act,
                                        std::chrono::milliseconds firstDelay = std::chrono::milliseconds(20))
{
    return ModalDriver(
        std::string("a modal ") + W::staticMetaObject.className(),
        // Once: act may wait in the window's event loop, where the driver looks again.
        [act, acted = false](QWidget *top) mutable {
            auto *window = qobject_cast<W *>(top);
            if (acted || !window)
                return acted;
            acted = true;
            act(window);
            return true;
        },
        firstDelay);
}

// Failures show texts as text, blanks and all.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

class ZunoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Zuno &zuno() { return program->zuno; }
    const QStringList &sequencerLog() { return program->frmOpen.MMControl1.log(); }
    void clearSequencerLog() { program->frmOpen.MMControl1.clearLog(); }

    // Clicks a tile as the player does and lets the display pause run out.
    void turn(int tile);
    // The tile that shares tile's pair, and a face-down tile of another pair.
    static int partner(int tile) { return tile % 2 ? tile + 1 : tile - 1; }
    // Saves what the window shows into the build folder's screenshots, and returns it.
    QImage screenshot(const QString &name);
    // Whether the shot shows the tile as it should be drawn: its back colour
    // with its picture over it, at the tile's place in the window.
    bool shotShowsTile(const QImage &shot, int tile);

    RecordingDevice device;
    ScriptedDialogs dialogs;
    ScriptedWindows windows;
    ScriptedGuessStrip &guessStrip = windows.scriptedGuessStrip;
    std::uint64_t clockTicks = 0;
    platform::Random random{12345, [this] { return ++clockTicks; }};
    QTemporaryDir dataFolder;
    RecordingHelpViewer help;
    int programEnded = 0;
    Services services{&device, dialogs, random, windows, QDir(QStringLiteral(RUN_DIR)), dataFolder.path(), help,
                      [this] { ++programEnded; }};
    std::unique_ptr<Program> program;
};
