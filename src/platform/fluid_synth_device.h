// The sequencer device over FluidSynth. The synthesizer and the soundfont come
// up once, on a thread of their own so that start-up never waits for them;
// every tune is a fresh MIDI player on that one synthesizer. Of the soundfont,
// only the instruments that the MIDI files in the tune folder use are read, all
// of them before the first tune starts, and they stay. The sound output is open
// only while there is something to hear. Without an audio device (or without a
// soundfont) it stays silent and the game goes on.
#pragma once

#include "sequencer_device.h"
#include "sound_output.h"

#include <QString>
#include <chrono>
#include <memory>

namespace platform {

class FluidSynthDevice : public SequencerDevice {
public:
    enum class Output { Speakers, Offline };
    // A soundfont other than the desktop's default General MIDI one (none
    // given: the default). A type of its own, so that a soundfont's path can
    // never be handed in as the tune folder, nor the other way round.
    struct SoundFontFile {
        QString path;
    };

    // tuneFolder: the folder the tunes are played from, whose instruments are read ahead.
    FluidSynthDevice(Output output, const QString &tuneFolder, const SoundFontFile &soundFont = {});
    // Sounds through the given output (none: offline).
    FluidSynthDevice(std::unique_ptr<SoundOutput> output, const QString &tuneFolder,
                     const SoundFontFile &soundFont = {});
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
    // A sound server's buffer for the stream, some 23 ms. Played into a null
    // sink, a buffer of one period ran dry some twenty times in a five-second
    // tune (each a gap in the sound), one of 768 frames once in three tunes
    // with every core busy, this one never.
    static constexpr int ServerBufferFrames = 1024;
    static constexpr int Voices = 128;
    // Samples quieter than half a step of 16-bit sound come out of a sound card
    // as silence. Once a tune has sent its last event and the output has stayed
    // that quiet for RestFrames, the output closes.
    static constexpr float InaudibleLevel = 1.0f / 65536;
    static constexpr int RestFrames = SampleRate;
    // An open output asks for frames every few milliseconds; one that has not
    // asked for this long when a tune starts has lost its sound server, and
    // one that asks again after such a pause had its server stopped meanwhile:
    // the tune it played then is dropped rather than finished late.
    static constexpr std::chrono::milliseconds StalledOutput{1000};
    // A tune that cannot begin to sound within this of its start (its sound
    // server frozen, or slow to answer) is dropped rather than heard late,
    // when it would answer a click long past or sound over the next one; and
    // an output gives up on a server that has not answered by then.
    static constexpr std::chrono::milliseconds LatestStart{1000};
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
    // Everything the loader, the output's keeper, the output's thread and the
    // game's thread share. The loader and the keeper hold it for as long as they
    // run, so that the device can go at once even while one of them is held up
    // in the soundfont or in a sound server.
    struct Engine;
    std::shared_ptr<Engine> engine;
};

} // namespace platform
