// The instruments a Standard MIDI File asks for, read from its bytes without
// playing it.
#pragma once

#include <QByteArray>
#include <compare>
#include <set>

namespace platform {

struct MidiProgram {
    int bank = 0;
    int program = 0;
    bool drums = false;   // selected on the drum channel, channel 10
    auto operator<=>(const MidiProgram &) const = default;
};

// Every instrument the file calls for, as a General MIDI synthesizer reads it:
// each bank and program its program changes select (the drum channel always
// takes bank 128, and a melodic channel's program change counts with every bank
// that channel selects anywhere in the file), and the instrument a channel
// starts with (program 0, or the drum kit of bank 128) when it sounds a note.
// Damaged bytes end the reading; what was read stands.
std::set<MidiProgram> instrumentsUsed(const QByteArray &midiFile);

} // namespace platform
