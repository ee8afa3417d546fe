// A sound output that the test pulls by hand, as a sound server's thread pulls
// a stream, and that shows the test when the device opens and closes it.
#pragma once

#include "platform/sound_output.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class PulledSoundOutput : public platform::SoundOutput {
public:
    // What the test sees and steers. It outlives the device, whose threads may
    // hold the output a while after the device has gone.
    struct Stream {
        std::mutex lock;
        std::condition_variable changed;
        Render render;            // while open
        std::atomic<int> attempts = 0;   // every opening asked for, whether it opened
        std::atomic<int> openings = 0;
        std::atomic<int> closingsBegun = 0;
        std::atomic<int> closings = 0;
        bool refuse = false;      // no sound server: nothing opens
        bool holdOpening = false; // an opening waits, as for a server slow to answer
        bool holdClosing = false; // a closing waits, with the stream still pulled meanwhile
        // The server has ended the open stream, which may still be pulled; a
        // stream opened anew is the server's again. Read under the device's
        // lock, which a pull takes inside this one, so not under this one.
        std::atomic<bool> lost = false;

        // Waits until the counter (one of the above) has reached count.
        void waitFor(const std::atomic<int> &counter, int count)
        {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return counter >= count; });
        }
        void steer(const std::function<void(Stream &)> &change)
        {
            std::lock_guard guard(lock);
            change(*this);
            changed.notify_all();
        }
        // The next frames, as the stream's thread would ask for them; false,
        // and nothing added, while the stream is closed.
        bool pull(int frames, std::vector<float> &left, std::vector<float> &right)
        {
            std::lock_guard guard(lock);
            if (!render)
                return false;
            left.resize(left.size() + size_t(frames));
            right.resize(right.size() + size_t(frames));
            render(frames, left.data() + left.size() - frames, right.data() + right.size() - frames);
            return true;
        }
    };

    explicit PulledSoundOutput(std::shared_ptr<Stream> stream) : stream(std::move(stream)) {}

    bool open(Render render) override
    {
        std::unique_lock guard(stream->lock);
        ++stream->attempts;
        stream->changed.notify_all();
        stream->changed.wait(guard, [this] { return !stream->holdOpening; });
        if (stream->refuse)
            return false;
        stream->render = std::move(render);
        stream->lost = false;
        ++stream->openings;
        stream->changed.notify_all();
        return true;
    }

    // Waits for a pull in progress, as a real output waits for its thread.
    void close() override
    {
        std::unique_lock guard(stream->lock);
        if (!stream->render)
            return;
        ++stream->closingsBegun;
        stream->changed.notify_all();
        stream->changed.wait(guard, [this] { return !stream->holdClosing; });
        stream->render = nullptr;
        ++stream->closings;
        stream->changed.notify_all();
    }

    bool lost() const override { return stream->lost; }

private:
    std::shared_ptr<Stream> stream;
};
