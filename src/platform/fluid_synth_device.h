// The sequencer device over FluidSynth. The synthesizer, the audio device and
// the soundfont come up once, on a thread of their own so that start-up never
// waits for them; every tune is a fresh MIDI player on that one synthesizer.
// Of the soundfont, only the instruments that the MIDI files in the tune folder
// use are read, all of them before the first tune starts, and they stay. Without
// an audio device (or without a soundfont) it stays silent and the game goes on.
#pragma once

#include "sequencer_device.h"

#include <QString>
#include <memory>

namespace platform {

class FluidSynthDevice : public SequencerDevice {
public:
    enum class Output { Speakers, Offline };

    // soundFont empty: the desktop's default General MIDI soundfont;
    // tuneFolder empty: the current directory, where the tunes are opened from.
    explicit FluidSynthDevice(Output output = Output::Speakers, const QString &soundFont = {},
                              const QString &tuneFolder = {});
    ~FluidSynthDevice() override;
    FluidSynthDevice(const FluidSynthDevice &) = delete;
    FluidSynthDevice &operator=(const FluidSynthDevice &) = delete;

    bool open(const QByteArray &midiFile) override;
    void play() override;
    void close() override;

    static constexpr int SampleRate = 44100;
    // A few hundred frames in three periods: short enough that a phrase starts
    // with the click, long enough not to crackle.
    static constexpr int PeriodFrames = 256;
    static constexpr int Periods = 3;
    static constexpr int Voices = 128;
    static QString defaultSoundFont();

    // How often any device of this program has opened a soundfont to read from it.
    static int soundFontOpenings();

    // Blocks until the soundfont and the tunes' instruments have loaded or
    // failed; true when the soundfont loaded.
    bool waitUntilReady();
    bool isPlaying();

    // Offline output only: renders the next frames of the tune into two channels.
    void render(float *left, float *right, int frames);

private:
    // Everything the loader, the audio output and the game's thread share. The
    // loader holds it for as long as it runs, so that the device can go at once
    // even while the loader is held up in the soundfont.
    struct Engine;
    std::shared_ptr<Engine> engine;
};

} // namespace platform
