// A sequencer device that sounds nothing and remembers what it was told.
#pragma once

#include "platform/sequencer_device.h"

#include <QStringList>

class RecordingDevice : public platform::SequencerDevice {
public:
    bool open(const QByteArray &midiFile) override
    {
        calls << QStringLiteral("open %1 bytes").arg(midiFile.size());
        return accept;
    }
    void play() override { calls << QStringLiteral("play"); }
    void close() override { calls << QStringLiteral("close"); }

    bool accept = true;
    QStringList calls;
};
