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

// Every bank and program that the file's program changes select, as a General
// MIDI synthesizer reads them: the drum channel always takes bank 128, and a
// melodic channel's program change counts with every bank that channel selects
// anywhere in the file. Damaged bytes end the reading; what was read stands.
std::set<MidiProgram> programsSelected(const QByteArray &midiFile);

} // namespace platform
