/*
 * Plays sound through a FluidSynth audio driver. The settings are made once in the constructor
 * with the sample rate and the period layout. open() tries pipewire and then alsa, and keeps the
 * first driver created. That driver's thread calls pull, which hands each block to the stored
 * render callback. open() and the destructor both close first, so at most one driver exists.
 */
#include "fluid_sound_output.h"

#include <fluidsynth.h>

#include <algorithm>

namespace platform {

FluidSoundOutput::FluidSoundOutput(int sampleRate, int periodFrames, int periods) : settings(new_fluid_settings())
{
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings, "audio.period-size", periodFrames);
    fluid_settings_setint(settings, "audio.periods", periods);
}

FluidSoundOutput::~FluidSoundOutput()
{
    close();
    delete_fluid_settings(settings);
}

bool FluidSoundOutput::open(Render renderer)
{
    close();
    // Stored before any driver exists, because the driver's thread may call pull as soon as it is
    // created.
    render = std::move(renderer);
    for (const char *name : {"pipewire", "alsa"}) {
        fluid_settings_setstr(settings, "audio.driver", name);
        driver = new_fluid_audio_driver2(settings, &FluidSoundOutput::pull, this);
        if (driver)
            return true;
    }
    return false;
}

void FluidSoundOutput::close()
{
    // Deleting the driver ends its thread, and with it the calls to render.
    if (driver)
        delete_fluid_audio_driver(driver);
    driver = nullptr;
}

int FluidSoundOutput::pull(void *self, int length, int, float *[], int outCount, float *out[])
{
    // The game's sound is two channels; any other channel stays silent.
    const int rendered = outCount >= 2 ? 2 : 0;
    if (rendered)
        static_cast<FluidSoundOutput *>(self)->render(length, out[0], out[1]);
    for (int i = rendered; i < outCount; ++i)
        std::fill_n(out[i], length, 0.0f);
    return FLUID_OK;
}

} // namespace platform
