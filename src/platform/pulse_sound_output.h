// The sound through a PulseAudio server (or PipeWire's PulseAudio service),
// over a connection that stays from the first tune on, since PipeWire takes
// some 14 ms to make one. At rest the stream ends, or with PipeWire is paused.
#pragma once

#include "sound_output.h"

#include <atomic>
#include <chrono>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace platform {

class PulseSoundOutput : public SoundOutput {
public:
    // The server's buffer holds bufferFrames frames. A server that has not
    // answered within answerWithin (frozen, or swapping) is given up on.
    PulseSoundOutput(int sampleRate, int bufferFrames, std::chrono::milliseconds answerWithin);
    ~PulseSoundOutput() override;
    PulseSoundOutput(const PulseSoundOutput &) = delete;
    PulseSoundOutput &operator=(const PulseSoundOutput &) = delete;

    // Connects, or connects again after the server has gone, and starts or
    // resumes the stream; false when no server answers in time. A server
    // given up on loses the whole connection, so that whatever it makes for
    // the game when it wakes goes with it.
    bool open(Render render) override;
    // Ends or pauses the stream; the connection stays.
    void close() override;
    bool lost() const override { return serverLost; }

private:
    class Deadline;
    bool connectContext(const Deadline &);   // with the loop locked
    bool learnServer(const Deadline &);      // with the loop locked
    bool connectStream(const Deadline &);    // with the loop locked
    bool resume(const Deadline &);           // with the loop locked
    void dropStream();        // with the loop locked
    void disconnect();        // with the loop locked
    void fill(size_t bytes);  // with the loop locked
    static void onContextState(pa_context *context, void *self);
    static void onStreamState(pa_stream *stream, void *self);
    static void onWritable(pa_stream *stream, size_t bytes, void *self);

    const int sampleRate;
    const int bufferFrames;
    const std::chrono::milliseconds answerWithin;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    Render render;   // while the stream plays
    bool keepStream = false;   // paused between tunes rather than ended
    bool paused = false;
    bool priorityRaised = false;   // the loop's thread, on its first filling
    std::atomic<bool> serverLost{false};   // the stream or connection failed while in use
    std::vector<float> left, right, interleaved;
};

} // namespace platform
