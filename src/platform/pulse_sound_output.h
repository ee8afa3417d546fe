// The sound through a PulseAudio server (or PipeWire's PulseAudio service),
// over a connection that stays from the first tune on, since PipeWire takes
// some 14 ms to make one. At rest the stream ends, or with PipeWire is paused.
#pragma once

#include "sound_output.h"

#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace platform {

class PulseSoundOutput : public SoundOutput {
public:
    // The server's buffer holds periodFrames frames, as FluidSynth's own PulseAudio driver asks.
    PulseSoundOutput(int sampleRate, int periodFrames);
    ~PulseSoundOutput() override;
    PulseSoundOutput(const PulseSoundOutput &) = delete;
    PulseSoundOutput &operator=(const PulseSoundOutput &) = delete;

    // Connects, or connects again after the server has gone, and starts or
    // resumes the stream; false when no server answers.
    bool open(Render render) override;
    // Ends or pauses the stream; the connection stays.
    void close() override;

private:
    bool connectContext();    // with the loop locked
    void learnServer();       // with the loop locked
    bool connectStream();     // with the loop locked
    void dropStream();        // with the loop locked
    void disconnect();        // with the loop locked
    void fill(size_t bytes);  // with the loop locked
    template <typename Source>
    static void onStateChange(Source *, void *self);
    static void onWritable(pa_stream *stream, size_t bytes, void *self);

    const int sampleRate;
    const int periodFrames;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    Render render;   // while the stream plays
    bool keepStream = false;   // paused between tunes rather than ended
    bool paused = false;
    bool priorityRaised = false;   // the loop's thread, on its first filling
    std::vector<float> left, right, interleaved;
};

} // namespace platform
