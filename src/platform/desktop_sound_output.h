// The desktop's sound: a PulseAudio server (or PipeWire's PulseAudio service)
// when one answers, otherwise FluidSynth's own drivers for PipeWire and ALSA;
// asked again at every opening, so a server that comes or goes is followed.
#pragma once

#include "fluid_sound_output.h"
#include "pulse_sound_output.h"

namespace platform {

class DesktopSoundOutput : public SoundOutput {
public:
    DesktopSoundOutput(int sampleRate, int periodFrames, int periods);

    bool open(Render render) override;
    void close() override;

private:
    PulseSoundOutput pulse;
    FluidSoundOutput drivers;
    SoundOutput *opened = nullptr;
};

} // namespace platform
