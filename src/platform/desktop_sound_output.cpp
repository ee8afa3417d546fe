/*
 * Opens sound through the first of two outputs that accepts the render callback, pulse before
 * drivers, and remembers which one opened so that close reaches it.
 */
#include "desktop_sound_output.h"

namespace platform {

DesktopSoundOutput::DesktopSoundOutput(int sampleRate, int periodFrames, int periods, int serverBufferFrames,
                                       std::chrono::milliseconds answerWithin)
    : pulse(sampleRate, serverBufferFrames, answerWithin), drivers(sampleRate, periodFrames, periods)
{
}

bool DesktopSoundOutput::open(Render render)
{
    // Closing first means a reopen never leaves two outputs open.
    close();
    for (SoundOutput *output : {static_cast<SoundOutput *>(&pulse), static_cast<SoundOutput *>(&drivers)}) {
        if (output->open(render)) {
            opened = output;
            return true;
        }
    }
    // If neither output opens, opened stays null.
    return false;
}

void DesktopSoundOutput::close()
{
    if (opened)
        opened->close();
    opened = nullptr;
}

} // namespace platform
