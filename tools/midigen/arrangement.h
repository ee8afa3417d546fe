#pragma once

#include "score.h"

#include <optional>
#include <string>
#include <vector>

namespace midigen {

// General MIDI plays channel 10 (9 counted from 0) as the drum kit.
inline constexpr int percussionChannel = 9;

// One part as it sounds in one tune file: notes at ticks from the start of the
// file, each as long as it sounds (the part's gate already applied).
struct Track {
    std::string name;
    int channel = 0;   // 0..15
    int program = 1;   // General MIDI numbering; not sent on the percussion channel
    std::vector<Note> notes;
};

struct Tune {
    std::string fileName;
    int tempo = 120;
    std::optional<Meter> meter;
    int volume = defaultVolume;
    std::vector<Track> tracks;
    int lengthTicks = 0;

    double seconds() const { return lengthTicks * 60.0 / (double(tempo) * ticksPerQuarter); }
};

// The files a score makes. A pair makes five: its match tune "k.MID" (opening, answer
// and the cadence that rewards a found pair, all parts, whole tempo), the long phrases "kA"/"kB" (all parts, long tempo)
// and the short phrases "kC"/"kD" (backing left out, parts raised by their
// short_octaves_up, short tempo). An event tune makes one. Throws ScoreError when a
// short phrase would outlast a tile's pause.
std::vector<Tune> arrange(const Score &score);

} // namespace midigen
