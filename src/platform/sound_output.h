// Where the synthesizer's sound goes: a stream to the desktop's sound server or
// card, which the sequencer opens when a tune starts and closes once all is
// silent, so that a game waiting for a click costs nothing.
#pragma once

#include <functional>

namespace platform {

class SoundOutput {
public:
    // Fills both channels with the next frames; called on the stream's own thread.
    using Render = std::function<void(int frames, float *left, float *right)>;

    virtual ~SoundOutput() = default;
    // Starts a stream that calls render for every period until close(); false
    // when no stream opens.
    virtual bool open(Render render) = 0;
    // Ends the stream: render is not called once this returns.
    virtual void close() = 0;
    // True when the open stream has lost its sound server (killed or
    // restarted): it plays nothing more, and must be opened anew. An output
    // that cannot tell is known lost only when it stops asking for frames.
    virtual bool lost() const { return false; }
};

} // namespace platform
