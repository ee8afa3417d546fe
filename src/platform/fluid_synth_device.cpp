#include "fluid_synth_device.h"

#include <QFileInfo>
#include <fluidsynth.h>

#include <algorithm>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cstring>

namespace platform {

namespace {

void quietLog(int, const char *, void *) {}

void silenceFluidSynthLog()
{
    // Trying drivers that are not there is normal here; their complaints would only alarm a player.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quietLog, nullptr);
}

} // namespace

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

FluidSynthDevice::FluidSynthDevice(Output output, const QString &soundFont)
{
    silenceFluidSynthLog();
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    // Reverb and chorus would ring on after a tune is cut off.
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // The tunes leave ample headroom dry; this gain brings their peaks near -8 dBFS.
    fluid_settings_setnum(settings, "synth.gain", 0.8);
    // The player follows the samples rendered, so offline rendering and the speakers keep the same time.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    // The synthesizer, the audio device and the soundfont all come up on a thread
    // of their own: the windows never wait for them, and a tune started before
    // they are ready waits for them instead.
    loader = std::thread(&FluidSynthDevice::startSynthesizer, this, output,
                         soundFont.isEmpty() ? defaultSoundFont() : soundFont);
}

FluidSynthDevice::~FluidSynthDevice()
{
    loader.join();
    if (driver)
        delete_fluid_audio_driver(driver);
    {
        std::lock_guard guard(lock);
        dropPlayer();
    }
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

void FluidSynthDevice::openAudioOutput()
{
    fluid_settings_setint(settings, "audio.period-size", PeriodFrames);
    fluid_settings_setint(settings, "audio.periods", Periods);
    for (const char *name : {"pulseaudio", "pipewire", "alsa"}) {
        fluid_settings_setstr(settings, "audio.driver", name);
        driver = new_fluid_audio_driver2(settings, &FluidSynthDevice::processAudio, this);
        if (driver)
            return;
    }
}

void FluidSynthDevice::startSynthesizer(Output output, QString soundFontPath)
{
    // Loading the soundfont keeps several cores busy for a moment (FluidSynth spreads
    // it over threads started from this one); at a lower priority they leave the
    // windows' thread free to come up first.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
    fluid_synth_t *newSynth = new_fluid_synth(settings);
    {
        std::lock_guard guard(lock);
        synth = newSynth;
    }
    if (output == Output::Speakers)
        openAudioOutput();
    const bool loaded = !soundFontPath.isEmpty() &&
                        fluid_synth_sfload(synth, QFile::encodeName(soundFontPath).constData(), 1) != FLUID_FAILED;
    std::lock_guard guard(lock);
    soundFontLoaded = loaded;
    loadFinished = true;
    if (loaded)
        startPendingTune();
    loadedSignal.notify_all();
}

bool FluidSynthDevice::waitUntilReady()
{
    std::unique_lock guard(lock);
    loadedSignal.wait(guard, [this] { return loadFinished; });
    return soundFontLoaded;
}

int FluidSynthDevice::processAudio(void *data, int length, int, float *[], int outCount, float *out[])
{
    auto *self = static_cast<FluidSynthDevice *>(data);
    for (int i = 0; i < outCount; ++i)
        std::fill_n(out[i], length, 0.0f);
    std::lock_guard guard(self->lock);
    if (!self->soundFontLoaded)
        return 0;
    // Effects are off, so the dry buffers take everything.
    return fluid_synth_process(self->synth, length, outCount, out, outCount, out);
}

void FluidSynthDevice::dropPlayer()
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
}

void FluidSynthDevice::startPendingTune()
{
    if (pendingTune.isEmpty() || !soundFontLoaded)
        return;
    player = new_fluid_player(synth);
    fluid_player_add_mem(player, pendingTune.constData(), size_t(pendingTune.size()));
    pendingTune.clear();
    if (playRequested)
        fluid_player_play(player);
    playRequested = false;
}

bool FluidSynthDevice::open(const QByteArray &midiFile)
{
    if (!midiFile.startsWith("MThd"))
        return false;
    std::lock_guard guard(lock);
    dropPlayer();
    pendingTune = midiFile;
    playRequested = false;
    startPendingTune();
    return true;
}

void FluidSynthDevice::play()
{
    std::lock_guard guard(lock);
    if (player)
        fluid_player_play(player);
    else
        playRequested = !pendingTune.isEmpty();
}

void FluidSynthDevice::close()
{
    std::lock_guard guard(lock);
    pendingTune.clear();
    playRequested = false;
    dropPlayer();
}

bool FluidSynthDevice::isPlaying()
{
    std::lock_guard guard(lock);
    return (player && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) || playRequested;
}

void FluidSynthDevice::render(float *left, float *right, int frames)
{
    std::lock_guard guard(lock);
    if (!soundFontLoaded) {
        std::fill_n(left, frames, 0.0f);
        std::fill_n(right, frames, 0.0f);
        return;
    }
    fluid_synth_write_float(synth, frames, left, 0, 1, right, 0, 1);
}

} // namespace platform
