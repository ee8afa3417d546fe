#pragma once

#include "arrangement.h"

#include <cstdint>
#include <vector>

namespace midigen {

// The bytes of a Standard MIDI File, format 1: a first track with the tempo (and the
// meter, if the score gives one), then one track per part with its program change, its
// channel volume, reverb and chorus sends of 0, and its notes. Every track ends at the tune's length, so trailing rests keep their time.
std::vector<std::uint8_t> standardMidiFile(const Tune &tune);

} // namespace midigen
