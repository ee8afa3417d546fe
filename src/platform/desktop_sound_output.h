// The desktop's sound: a PulseAudio server (or PipeWire's PulseAudio service)
// when one answers, otherwise FluidSynth's own drivers for PipeWire and ALSA;
// asked again at every opening, so a server that comes or goes is followed.
#pragma once

#include "fluid_sound_output.h"
#include "pulse_sound_output.h"

#include <chrono>

namespace platform {

class DesktopSoundOutput : public SoundOutput {
public:
    // The drivers take periods of periodFrames; a server's buffer holds
    // serverBufferFrames, and a server that has not answered within
    // answerWithin is given up on.
    DesktopSoundOutput(int sampleRate, int periodFrames, int periods, int serverBufferFrames,
                       std::chrono::milliseconds answerWithin);

    bool open(Render render) override;
    void close() override;
    bool lost() const override { return opened && opened->lost(); }

private:
    PulseSoundOutput pulse;
    FluidSoundOutput drivers;
    SoundOutput *opened = nullptr;
};

} // namespace platform
