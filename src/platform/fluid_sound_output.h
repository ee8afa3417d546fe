// The desktop's sound through FluidSynth's audio drivers for PipeWire and ALSA,
// tried in turn at every opening, since neither falls back to the other by
// itself. Closing ends the driver; opening starts one anew.
#pragma once

#include "sound_output.h"

struct _fluid_hashtable_t;
struct _fluid_audio_driver_t;

namespace platform {

class FluidSoundOutput : public SoundOutput {
public:
    FluidSoundOutput(int sampleRate, int periodFrames, int periods);
    ~FluidSoundOutput() override;
    FluidSoundOutput(const FluidSoundOutput &) = delete;
    FluidSoundOutput &operator=(const FluidSoundOutput &) = delete;

    bool open(Render render) override;
    void close() override;

private:
    static int pull(void *self, int length, int fxCount, float *fx[], int outCount, float *out[]);

    _fluid_hashtable_t *settings = nullptr;
    _fluid_audio_driver_t *driver = nullptr;
    Render render;
};

} // namespace platform
