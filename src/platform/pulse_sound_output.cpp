#include "pulse_sound_output.h"

#include <pulse/pulseaudio.h>

#include <cstring>
#include <pthread.h>
#include <sched.h>

namespace platform {

namespace {

constexpr int Channels = 2;
// FluidSynth's default for its audio threads ("audio.realtime-prio").
constexpr int RealtimePriority = 60;
constexpr size_t FrameBytes = Channels * sizeof(float);

// Locks the loop for the scope: the loop's own thread runs the callbacks with it held.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop *loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *loop;
};

void unref(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

// The moment an opening gives up on the server. The client library itself
// waits 30 s for an answer; a frozen server would hold the opening that long,
// and then make the stream it was asked for once it wakes, for a client that
// no longer knows it. The deadline wakes the waiting thread, with the loop
// locked, when it passes.
class PulseSoundOutput::Deadline {
public:
    Deadline(pa_threaded_mainloop *loop, std::chrono::milliseconds within)
        : loop(loop), api(pa_threaded_mainloop_get_api(loop))
    {
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(within.count()) * PA_USEC_PER_MSEC);
        event = api->time_new(api, &when, &Deadline::pass, this);
    }
    ~Deadline() { api->time_free(event); }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

    bool passed() const { return hasPassed; }

    // Waits until the context or stream is ready; false when it failed or the deadline passed first.
    template <typename Object, typename State>
    bool waitUntilReady(Object *object, State (*stateOf)(const Object *), State ready, int (*good)(State)) const
    {
        for (State state = stateOf(object); state != ready; state = stateOf(object)) {
            if (!good(state) || hasPassed)
                return false;
            pa_threaded_mainloop_wait(loop);
        }
        return true;
    }
    // Waits until the operation has ended; false when the deadline passed first.
    bool waitUntilDone(pa_operation *operation) const
    {
        while (operation && pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            if (hasPassed)
                return false;
            pa_threaded_mainloop_wait(loop);
        }
        return true;
    }

private:
    static void pass(pa_mainloop_api *, pa_time_event *, const timeval *, void *self)
    {
        auto *deadline = static_cast<Deadline *>(self);
        deadline->hasPassed = true;
        pa_threaded_mainloop_signal(deadline->loop, 0);
    }

    pa_threaded_mainloop *loop;
    pa_mainloop_api *api;
    pa_time_event *event = nullptr;
    bool hasPassed = false;
};

PulseSoundOutput::PulseSoundOutput(int rate, int frames, std::chrono::milliseconds within)
    : sampleRate(rate), bufferFrames(frames), answerWithin(within), loop(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_start(loop);
}

PulseSoundOutput::~PulseSoundOutput()
{
    {
        LoopLock locked(loop);
        disconnect();
    }
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

bool PulseSoundOutput::open(Render renderer)
{
    LoopLock locked(loop);
    serverLost = false;
    const Deadline deadline(loop, answerWithin);
    if (!context || pa_context_get_state(context) != PA_CONTEXT_READY) {
        disconnect();
        if (!connectContext(deadline)) {
            disconnect();
            return false;
        }
    }
    if (!stream || pa_stream_get_state(stream) != PA_STREAM_READY) {
        dropStream();
        if (!connectStream(deadline)) {
            // A stream the server has not made yet would be made once it
            // answers, and nobody would end it but the end of the connection.
            if (deadline.passed())
                disconnect();
            dropStream();
            return false;
        }
    }
    render = std::move(renderer);
    // A kept stream is resumed only once the server answers: one frozen
    // meanwhile would play the whole tune when it wakes, long after its
    // click, since the frames already sent count as the tune's start.
    if (paused) {
        if (!resume(deadline)) {
            disconnect();
            return false;
        }
        paused = false;
    }
    // The empty buffer is filled at once: the tune's first frames go now
    // rather than when the server next asks.
    const size_t writable = pa_stream_writable_size(stream);
    if (writable != size_t(-1) && writable > 0)
        fill(writable);
    return true;
}

void PulseSoundOutput::close()
{
    LoopLock locked(loop);
    // Without it the stream's callbacks have nothing left to render for.
    render = nullptr;
    if (!stream)
        return;
    if (!keepStream || pa_stream_get_state(stream) != PA_STREAM_READY) {
        dropStream();
        return;
    }
    // Paused and emptied of the silence it holds, so that the next tune is
    // not played after it.
    unref(pa_stream_cork(stream, 1, nullptr, nullptr));
    unref(pa_stream_flush(stream, nullptr, nullptr));
    paused = true;
}

bool PulseSoundOutput::resume(const Deadline &deadline)
{
    const auto answered = [](pa_stream *, int, void *loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
    };
    pa_operation *resuming = pa_stream_cork(stream, 0, answered, loop);
    const bool done = resuming && deadline.waitUntilDone(resuming);
    if (resuming && !done)
        pa_operation_cancel(resuming);
    unref(resuming);
    return done;
}

bool PulseSoundOutput::connectContext(const Deadline &deadline)
{
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Zuno!");
    if (!context)
        return false;
    pa_context_set_state_callback(context, &PulseSoundOutput::onContextState, this);
    // A server that is not running is not started for the game.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    return deadline.waitUntilReady(context, pa_context_get_state, PA_CONTEXT_READY, PA_CONTEXT_IS_GOOD) &&
           learnServer(deadline);
}

bool PulseSoundOutput::learnServer(const Deadline &deadline)
{
    // PipeWire's session manager takes some 20 ms to link a new stream to its
    // sink: there a stream is kept, paused, between tunes. A paused stream
    // would hold PulseAudio's own sink to its short latency, at work for it.
    keepStream = false;
    const auto answered = [](pa_context *, const pa_server_info *info, void *self) {
        auto *output = static_cast<PulseSoundOutput *>(self);
        output->keepStream = info && info->server_name && std::strstr(info->server_name, "PipeWire");
        pa_threaded_mainloop_signal(output->loop, 0);
    };
    pa_operation *asking = pa_context_get_server_info(context, answered, this);
    const bool done = deadline.waitUntilDone(asking);
    if (!done)
        pa_operation_cancel(asking);
    unref(asking);
    return done;
}

bool PulseSoundOutput::connectStream(const Deadline &deadline)
{
    const pa_sample_spec format = {PA_SAMPLE_FLOAT32NE, uint32_t(sampleRate), Channels};
    stream = pa_stream_new(context, "Zuno!", &format, nullptr);
    if (!stream)
        return false;
    pa_stream_set_state_callback(stream, &PulseSoundOutput::onStreamState, this);
    pa_stream_set_write_callback(stream, &PulseSoundOutput::onWritable, this);
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    // PipeWire's PulseAudio service runs its graph in steps of a quarter of
    // the buffer a stream asks for: with 1024 frames (steps of 256) the
    // stream ran dry every 0.6 s into a null sink there, with twice as many
    // not once. The first frames go out at once either way.
    const size_t frames = size_t(bufferFrames) * (keepStream ? 2 : 1);
    buffer.tlength = uint32_t(frames * FrameBytes);
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    return pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) == 0 &&
           deadline.waitUntilReady(stream, pa_stream_get_state, PA_STREAM_READY, PA_STREAM_IS_GOOD);
}

void PulseSoundOutput::dropStream()
{
    render = nullptr;
    paused = false;
    if (!stream)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

void PulseSoundOutput::disconnect()
{
    dropStream();
    if (!context)
        return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
}

void PulseSoundOutput::fill(size_t bytes)
{
    const size_t frames = bytes / FrameBytes;
    if (!render || frames == 0)
        return;
    if (!priorityRaised && pa_threaded_mainloop_in_thread(loop)) {
        // The buffer holds a few milliseconds: the loop's thread, which fills it
        // whenever the server asks, takes the real-time priority FluidSynth's own
        // audio threads ask for, where the system grants it. The first filling at
        // an opening runs on the opener's thread, which keeps its own.
        priorityRaised = true;
        const sched_param priority{RealtimePriority};
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
    }
    left.resize(frames);
    right.resize(frames);
    interleaved.resize(frames * Channels);
    render(int(frames), left.data(), right.data());
    for (size_t i = 0; i < frames; ++i) {
        interleaved[Channels * i] = left[i];
        interleaved[Channels * i + 1] = right[i];
    }
    pa_stream_write(stream, interleaved.data(), frames * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
}

// A failure seen here, once the callbacks are set, is the server's: the
// output's own endings take the callbacks away first.
void PulseSoundOutput::onContextState(pa_context *context, void *self)
{
    auto *output = static_cast<PulseSoundOutput *>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        output->serverLost = true;
    pa_threaded_mainloop_signal(output->loop, 0);
}

void PulseSoundOutput::onStreamState(pa_stream *stream, void *self)
{
    auto *output = static_cast<PulseSoundOutput *>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        output->serverLost = true;
    pa_threaded_mainloop_signal(output->loop, 0);
}

void PulseSoundOutput::onWritable(pa_stream *, size_t bytes, void *self)
{
    static_cast<PulseSoundOutput *>(self)->fill(bytes);
}

} // namespace platform
