// What plays a tune: the game's sequencer control hands it the bytes of a
// Standard MIDI File and tells it to play or to stop.
#pragma once

#include <QByteArray>

namespace platform {

class SequencerDevice {
public:
    virtual ~SequencerDevice() = default;
    // Replaces whatever was loaded; false when the bytes cannot be played.
    virtual bool open(const QByteArray &midiFile) = 0;
    // Starts the loaded tune from its beginning and returns at once.
    virtual void play() = 0;
    // Stops the tune and silences every sounding note at once.
    virtual void close() = 0;
};

} // namespace platform
