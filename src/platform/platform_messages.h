// What Qt and the sound library write to the terminal. A player can act on
// none of the platform's notes (a missing runtime folder, the display
// connection's chatter, what the offscreen platform cannot do, sound cards
// that are not there), so they are kept off the terminal; a display that
// cannot be reached ends the game with one plain sentence and status 1 instead
// of an abort that suggests reinstalling. The benchmarks and probes keep them
// off the same way.
#pragma once

namespace platform {

// Installs the filter for the whole run; call before the application is made.
void quietPlatformMessages();
// Marks the end of the display connection: from then on a fatal message is
// Qt's own again.
void displayConnected();

} // namespace platform
