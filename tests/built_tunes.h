// The tunes the build wrote into the run folder, and a tune as the game's
// synthesizer renders it offline, for the tests that listen to them.
#pragma once

#include "platform/fluid_synth_device.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <vector>

struct Stereo {
    std::vector<float> left, right;
};

inline QStringList builtTuneNames()
{
    return QDir(QStringLiteral(RUN_DIR)).entryList({QStringLiteral("*.MID")}, QDir::Files, QDir::Name);
}

inline QByteArray builtTune(const QString &name)
{
    QFile file(QDir(QStringLiteral(RUN_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tune as the game's synthesizer plays it, until the tune has ended (30 s at most).
inline Stereo render(platform::FluidSynthDevice &device, const QByteArray &midi, double atMostSeconds = 30)
{
    device.close();
    device.open(midi);
    device.play();
    constexpr int block = 441; // 10 ms
    const std::size_t longest = std::size_t(atMostSeconds * platform::FluidSynthDevice::SampleRate);
    Stereo sound;
    while (device.isPlaying() && sound.left.size() < longest) {
        sound.left.resize(sound.left.size() + block);
        sound.right.resize(sound.right.size() + block);
        device.render(sound.left.data() + sound.left.size() - block, sound.right.data() + sound.right.size() - block,
                      block);
    }
    device.close();
    return sound;
}
