#include "fluid_synth_device.h"

#include "desktop_sound_output.h"
#include "midi_programs.h"
#include "tune_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <tuple>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

void quietLog(int, const char *, void *) {}

void silenceFluidSynthLog()
{
    // Trying drivers that are not there is normal here; their complaints would only alarm a player.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quietLog, nullptr);
}

// The soundfont is read through these so that every opening of it is counted:
// with samples loaded on demand, an opening after start-up is a load.
std::atomic<int> soundFontOpenCount{0};

void *openSoundFont(const char *path)
{
    ++soundFontOpenCount;
    return std::fopen(path, "rb");
}

int readSoundFont(void *buffer, fluid_long_long_t count, void *file)
{
    return std::fread(buffer, size_t(count), 1, static_cast<FILE *>(file)) == 1 ? FLUID_OK : FLUID_FAILED;
}

int seekSoundFont(void *file, fluid_long_long_t offset, int origin)
{
    return fseeko(static_cast<FILE *>(file), off_t(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
}

fluid_long_long_t tellSoundFont(void *file)
{
    return ftello(static_cast<FILE *>(file));
}

int closeSoundFont(void *file)
{
    return std::fclose(static_cast<FILE *>(file)) == 0 ? FLUID_OK : FLUID_FAILED;
}

// The instruments that the MIDI files in the folder use, and the two that a
// reset selects on every channel: the first melodic program and the drum kit.
// Whatever sits under a tune's name is read only as the tune player would read
// it; the reading ends early when the device has gone.
std::set<MidiProgram> instrumentsOfTunesIn(const QString &folder, const std::atomic<bool> &abandoned)
{
    std::set<MidiProgram> wanted = {{0, 0, false}, {128, 0, true}};
    const QDir tunes(folder);
    for (const QString &name : tunes.entryList({QStringLiteral("*.mid")}, QDir::Files)) {
        if (abandoned)
            break;
        if (const std::optional<QByteArray> tune = readTuneFile(tunes.filePath(name)))
            wanted.merge(instrumentsUsed(*tune));
    }
    return wanted;
}

// FluidSynth before 2.4.4 reads a sample loaded on demand together with the 46
// words that follow it in the soundfont, and plays them as the sample's last
// words: often silence, but in this soundfont some samples are followed by
// sound, which then rings for a millisecond after the note. Loaded whole, the
// soundfont ends every sample where it really ends.
bool samplesRunOnWhenLoadedOnDemand()
{
    int major = 0, minor = 0, micro = 0;
    fluid_version(&major, &minor, &micro);
    return std::tuple(major, minor, micro) < std::tuple(2, 4, 4);
}

constexpr int SoundFontPaddingWords = 46;

} // namespace

int FluidSynthDevice::soundFontOpenings()
{
    return soundFontOpenCount;
}

QString FluidSynthDevice::defaultSoundFont()
{
    fluid_settings_t *probe = new_fluid_settings();
    char *configured = nullptr;
    QString path;
    if (fluid_settings_dupstr(probe, "synth.default-soundfont", &configured) == FLUID_OK && configured) {
        path = QString::fromLocal8Bit(configured);
        fluid_free(configured);
    }
    delete_fluid_settings(probe);
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    for (const char *candidate : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"})
        if (QFileInfo::exists(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    return {};
}

struct FluidSynthDevice::Engine {
    explicit Engine(std::unique_ptr<SoundOutput> output);
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // The loader: the synthesizer, the soundfont and the tunes' instruments.
    void load(const QString &soundFontPath, const QString &tuneFolder);
    void keepResident(int soundFont, const QString &tuneFolder);
    // The keeper: opens the output when a tune starts and closes it at rest.
    void keepOutput();
    // The output's thread: renders the next frames.
    void renderToOutput(int frames, float *left, float *right);
    void wakeOutput();                // with the lock held
    bool eventsPending();             // with the lock held
    void endSamplesWhereTheyEnd();    // with the lock held
    void dropPlayer();                // with the lock held
    void startPendingTune();          // with the lock held

    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_player_t *player = nullptr;
    const std::unique_ptr<SoundOutput> output;   // none offline

    std::mutex lock;
    std::condition_variable loadedSignal;
    bool loadFinished = false;
    bool soundFontLoaded = false;
    QByteArray pendingTune;   // opened but not started while the soundfont loads
    bool playRequested = false;
    int tuneTicks = 0;        // the tune's length, known once its player has read it
    // The device has gone: the loader stops at its next step, the keeper closes the output and ends.
    std::atomic<bool> abandoned{false};

    // The output's state, under the lock. Only the keeper opens and closes the
    // output, and never with the lock held: the output's thread takes the lock
    // to render, and closing waits for that thread.
    enum class OutputState {
        Closed,
        Wanted,          // closed, and a tune has started: the keeper opens it
        Opening,         // the keeper opens it; a tune started meanwhile plays in it
        OpeningWanted,   // and a tune started meanwhile: should it fail, it is tried again
        Open,
        Resting,         // open, and silent for RestFrames: the keeper closes it
        Stalled,         // open, but found gone when a tune started (no longer asking for frames, or its
                         // server lost): it renders nothing more, and is closed and opened anew for the tune
        Closing,         // the keeper closes it; it renders nothing more
        ClosingWanted,   // and a tune started meanwhile: opened anew once closed, the tune whole in it
    };
    OutputState outputState = OutputState::Closed;
    // Whether the output, in its state, plays the synthesizer rather than silence.
    bool outputRenders() const
    {
        return outputState == OutputState::Opening || outputState == OutputState::OpeningWanted ||
               outputState == OutputState::Open || outputState == OutputState::Resting;
    }
    std::condition_variable outputChange;
    using Clock = std::chrono::steady_clock;
    long silentFrames = 0;
    Clock::time_point lastPull;
    bool tuneAwaitsSound = false;   // a tune has started and not yet rendered a frame
    Clock::time_point tuneStarted;
};

FluidSynthDevice::Engine::Engine(std::unique_ptr<SoundOutput> soundOutput) : output(std::move(soundOutput))
{
    silenceFluidSynthLog();
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    // Reverb and chorus would ring on after a tune is cut off.
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // The tunes leave ample headroom dry; this gain brings their peaks near -8 dBFS.
    fluid_settings_setnum(settings, "synth.gain", 0.8);
    // Only the instruments the tunes use are read from the soundfont (a few
    // dozen of its presets, a fraction of its samples), and they are kept.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // The busiest tune sounds 83 voices at once; more voices only cost memory.
    fluid_settings_setint(settings, "synth.polyphony", Voices);
    // The player follows the samples rendered, so offline rendering and the
    // speakers keep the same time, and a tune waits, unplayed, for an output
    // that is still opening: its first note is never lost.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
}

FluidSynthDevice::Engine::~Engine()
{
    // The output first: its thread renders from the synthesizer.
    if (output)
        output->close();
    if (player) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

FluidSynthDevice::FluidSynthDevice(Output output, const QString &tuneFolder, const SoundFontFile &soundFont)
    : FluidSynthDevice(output == Output::Speakers ? std::make_unique<DesktopSoundOutput>(
                                                        SampleRate, PeriodFrames, Periods, ServerBufferFrames, LatestStart)
                                                  : nullptr,
                       tuneFolder, soundFont)
{
}

FluidSynthDevice::FluidSynthDevice(std::unique_ptr<SoundOutput> output, const QString &tuneFolder,
                                   const SoundFontFile &soundFont)
    : engine(std::make_shared<Engine>(std::move(output)))
{
    // The synthesizer and the soundfont come up on a thread of their own: the
    // windows never wait for them, and a tune started before they are ready
    // waits for them instead. The output's keeper is a thread of its own, at the
    // game's priority, since the loader lowers its own. Both threads hold the
    // engine, and nothing ever waits for them: a soundfont on a slow or stalled
    // disk, or a sound server that does not answer, may take any time, and
    // closing the game must not.
    std::thread(&Engine::load, engine, soundFont.path.isEmpty() ? defaultSoundFont() : soundFont.path, tuneFolder)
        .detach();
    if (engine->output)
        std::thread(&Engine::keepOutput, engine).detach();
}

FluidSynthDevice::~FluidSynthDevice()
{
    // A loader still at work stops at its next step, and the keeper closes the
    // output; each lets go of the engine then, and whichever lets go last ends
    // the synthesizer.
    std::lock_guard guard(engine->lock);
    engine->abandoned = true;
    engine->outputChange.notify_all();
}

void FluidSynthDevice::Engine::keepResident(int soundFont, const QString &tuneFolder)
{
    // With samples loaded on demand, a preset's samples are read when a channel
    // first selects it and dropped when no channel holds it any more, which a
    // reset between tunes brings about: a tune's program change would read the
    // soundfont on the audio thread. Pinned presets stay loaded through all of it.
    // The fallbacks are the synthesizer's own for a program the soundfont lacks.
    auto pin = [&](int bank, int program) {
        return fluid_synth_pin_preset(synth, soundFont, bank, program) == FLUID_OK;
    };
    for (const MidiProgram &wanted : instrumentsOfTunesIn(tuneFolder, abandoned)) {
        if (abandoned)
            return;
        if (pin(wanted.bank, wanted.program))
            continue;
        if (wanted.drums)
            pin(128, 0);
        else if (!pin(0, wanted.program))
            pin(0, 0);
    }
}

void FluidSynthDevice::Engine::endSamplesWhereTheyEnd()
{
    // A channel's generator offsets reach every voice it starts; a reset clears them.
    if (!samplesRunOnWhenLoadedOnDemand())
        return;
    for (int channel = 0, channels = fluid_synth_count_midi_channels(synth); channel < channels; ++channel)
        fluid_synth_set_gen(synth, channel, GEN_ENDADDROFS, -SoundFontPaddingWords);
}

void FluidSynthDevice::Engine::load(const QString &soundFontPath, const QString &tuneFolder)
{
    // Reading the soundfont and the tunes' instruments keeps a core busy for a
    // moment; at a lower priority it leaves the windows' thread free to come up first.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
    fluid_synth_t *newSynth = new_fluid_synth(settings);
    fluid_sfloader_t *soundFontLoader = new_fluid_defsfloader(settings);
    fluid_sfloader_set_callbacks(soundFontLoader, openSoundFont, readSoundFont, seekSoundFont, tellSoundFont,
                                 closeSoundFont);
    fluid_synth_add_sfloader(newSynth, soundFontLoader);
    {
        std::lock_guard guard(lock);
        synth = newSynth;
    }
    if (abandoned)
        return;
    const int soundFont = soundFontPath.isEmpty()
                              ? FLUID_FAILED
                              : fluid_synth_sfload(synth, QFile::encodeName(soundFontPath).constData(), 1);
    const bool loaded = soundFont != FLUID_FAILED;
    if (loaded)
        keepResident(soundFont, tuneFolder);
    if (abandoned)
        return;
    std::lock_guard guard(lock);
    soundFontLoaded = loaded;
    loadFinished = true;
    if (loaded) {
        endSamplesWhereTheyEnd();
        startPendingTune();
    }
    loadedSignal.notify_all();
    outputChange.notify_all();
}

bool FluidSynthDevice::waitUntilReady()
{
    std::unique_lock guard(engine->lock);
    engine->loadedSignal.wait(guard, [this] { return engine->loadFinished; });
    return engine->soundFontLoaded;
}

void FluidSynthDevice::Engine::keepOutput()
{
    std::unique_lock guard(lock);
    for (;;) {
        outputChange.wait(guard, [this] {
            return abandoned || outputState == OutputState::Resting || outputState == OutputState::Stalled ||
                   (outputState == OutputState::Wanted && soundFontLoaded);
        });
        if (abandoned || outputState != OutputState::Wanted) {
            // From here on the closing output renders silence, so a tune started
            // meanwhile does not begin into a stream that is going away; a
            // stalled output is opened anew for the tune that found it so.
            outputState = outputState == OutputState::Stalled ? OutputState::ClosingWanted : OutputState::Closing;
            guard.unlock();
            output->close();
            guard.lock();
            if (abandoned)
                return;
            outputState = outputState == OutputState::ClosingWanted ? OutputState::Wanted : OutputState::Closed;
            continue;
        }
        outputState = OutputState::Opening;
        silentFrames = 0;
        lastPull = Clock::now();
        guard.unlock();
        const bool opened = output->open(
            [this](int frames, float *left, float *right) { renderToOutput(frames, left, right); });
        guard.lock();
        // A tune started while the output opened plays in it; the server may
        // first ask for frames only now, and a slow opening is no stop.
        // Without a sound server or card the tune stays silent, and one
        // started meanwhile, or the next, tries again.
        if (opened) {
            outputState = OutputState::Open;
            lastPull = Clock::now();
        } else {
            outputState = outputState == OutputState::OpeningWanted ? OutputState::Wanted : OutputState::Closed;
        }
    }
}

void FluidSynthDevice::Engine::wakeOutput()
{
    silentFrames = 0;
    if (!output)
        return;
    tuneAwaitsSound = true;
    tuneStarted = Clock::now();
    switch (outputState) {
    case OutputState::Closed:
        outputState = OutputState::Wanted;
        break;
    case OutputState::Opening:
        outputState = OutputState::OpeningWanted;
        break;
    case OutputState::Open:
    case OutputState::Resting:
        outputState = Clock::now() - lastPull > StalledOutput || output->lost() ? OutputState::Stalled
                                                                                : OutputState::Open;
        break;
    case OutputState::Closing:
        outputState = OutputState::ClosingWanted;
        break;
    case OutputState::Wanted:
    case OutputState::OpeningWanted:
    case OutputState::Stalled:
    case OutputState::ClosingWanted:
        break;
    }
    outputChange.notify_all();
}

bool FluidSynthDevice::Engine::eventsPending()
{
    // The player reports playing until its last voice has faded out completely,
    // and two seconds more: seconds after the last sound anyone can hear.
    if (!player || fluid_player_get_status(player) != FLUID_PLAYER_PLAYING)
        return false;
    if (tuneTicks == 0)
        tuneTicks = fluid_player_get_total_ticks(player);
    return tuneTicks == 0 || fluid_player_get_current_tick(player) < tuneTicks;
}

void FluidSynthDevice::Engine::renderToOutput(int frames, float *left, float *right)
{
    std::fill_n(left, frames, 0.0f);
    std::fill_n(right, frames, 0.0f);
    std::lock_guard guard(lock);
    const Clock::time_point now = Clock::now();
    // An open output that has gone this long without a pull had its server
    // stopped (frozen, or swapping), with perhaps the first frames of a tune
    // just clicked in its buffer: what it held then is all it may play as it
    // wakes, and the rest of the tune would come long after its click.
    const bool serverStopped =
        (outputState == OutputState::Open || outputState == OutputState::Resting) && now - lastPull > StalledOutput;
    lastPull = now;
    if (!outputRenders() || !soundFontLoaded)
        return;
    if (serverStopped || (tuneAwaitsSound && now - tuneStarted > LatestStart))
        dropPlayer();
    tuneAwaitsSound = false;
    // Effects are off, so the dry buffers take everything.
    float *channels[] = {left, right};
    fluid_synth_process(synth, frames, 2, channels, 2, channels);
    // At rest once every event of the tune is sent and what is still fading
    // has long been below hearing; what the closed output leaves unplayed is
    // that inaudible end of the fade, and a tune with a silent passage before
    // its last note keeps its output.
    const auto inaudible = [frames](const float *channel) {
        return std::all_of(channel, channel + frames, [](float x) { return std::fabs(x) < InaudibleLevel; });
    };
    if (!inaudible(left) || !inaudible(right) || eventsPending()) {
        silentFrames = 0;
    } else if ((silentFrames += frames) >= RestFrames && outputState == OutputState::Open) {
        outputState = OutputState::Resting;
        outputChange.notify_all();
    }
}

void FluidSynthDevice::Engine::dropPlayer()
{
    // Until the soundfont is in, nothing sounds, and any call on the synthesizer
    // would wait for the whole load to end.
    if (!soundFontLoaded)
        return;
    if (player) {
        fluid_player_stop(player);
        delete_fluid_player(player);
        player = nullptr;
    }
    // The reset first: issued after the sounds are off, it lets a cut voice ring on.
    fluid_synth_system_reset(synth);
    // All sounds off, not only notes off: releases and sustained notes stop at once.
    for (int channel = 0, channels = fluid_synth_count_midi_channels(synth); channel < channels; ++channel)
        fluid_synth_all_sounds_off(synth, channel);
    endSamplesWhereTheyEnd();
}

void FluidSynthDevice::Engine::startPendingTune()
{
    if (pendingTune.isEmpty() || !soundFontLoaded)
        return;
    player = new_fluid_player(synth);
    fluid_player_add_mem(player, pendingTune.constData(), size_t(pendingTune.size()));
    pendingTune.clear();
    tuneTicks = 0;
    if (playRequested) {
        fluid_player_play(player);
        wakeOutput();
    }
    playRequested = false;
}

bool FluidSynthDevice::open(const QByteArray &midiFile)
{
    if (!midiFile.startsWith("MThd"))
        return false;
    std::lock_guard guard(engine->lock);
    engine->dropPlayer();
    engine->pendingTune = midiFile;
    engine->playRequested = false;
    engine->startPendingTune();
    return true;
}

void FluidSynthDevice::play()
{
    std::lock_guard guard(engine->lock);
    if (engine->player) {
        fluid_player_play(engine->player);
        engine->wakeOutput();
    } else {
        engine->playRequested = !engine->pendingTune.isEmpty();
    }
}

void FluidSynthDevice::close()
{
    std::lock_guard guard(engine->lock);
    engine->pendingTune.clear();
    engine->playRequested = false;
    engine->dropPlayer();
}

bool FluidSynthDevice::isPlaying()
{
    std::lock_guard guard(engine->lock);
    return (engine->player && fluid_player_get_status(engine->player) == FLUID_PLAYER_PLAYING) ||
           engine->playRequested;
}

void FluidSynthDevice::render(float *left, float *right, int frames)
{
    std::lock_guard guard(engine->lock);
    if (!engine->soundFontLoaded) {
        std::fill_n(left, frames, 0.0f);
        std::fill_n(right, frames, 0.0f);
        return;
    }
    fluid_synth_write_float(engine->synth, frames, left, 0, 1, right, 0, 1);
}

} // namespace platform
