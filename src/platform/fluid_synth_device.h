// The sequencer device over FluidSynth. The synthesizer, the audio device and
// the soundfont come up once, on a thread of their own so that start-up never
// waits for them; every tune is a fresh MIDI player on that one synthesizer.
// Of the soundfont, only the instruments that the MIDI files in the tune folder
// use are read, all of them before the first tune starts, and they stay. Without
// an audio device (or without a soundfont) it stays silent and the game goes on.
#pragma once

#include "sequencer_device.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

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
    static int processAudio(void *self, int length, int fxCount, float *fx[], int outCount, float *out[]);
    void startSynthesizer(Output output, QString soundFontPath, QString tuneFolder);
    void keepResident(int soundFont, const QString &tuneFolder);
    void endSamplesWhereTheyEnd();   // with the lock held
    void openAudioOutput();
    void dropPlayer();        // with the lock held
    void startPendingTune();  // with the lock held

    _fluid_hashtable_t *settings = nullptr;
    _fluid_synth_t *synth = nullptr;
    _fluid_player_t *player = nullptr;
    _fluid_audio_driver_t *driver = nullptr;

    std::mutex lock;
    std::condition_variable loadedSignal;
    bool loadFinished = false;
    bool soundFontLoaded = false;
    QByteArray pendingTune;   // opened but not started while the soundfont loads
    bool playRequested = false;
    std::thread loader;
};

} // namespace platform
