#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace midigen {

// Where a word of a score stands, so that every complaint can point at it.
struct SourcePos {
    std::string file;
    int line = 0;
    int column = 0;
};

// "file:line:column: ", the way compilers begin a complaint, so editors can jump to it.
inline std::string locationPrefix(const SourcePos &pos)
{
    return pos.file + ":" + std::to_string(pos.line) + ":" + std::to_string(pos.column) + ": ";
}

class ScoreError : public std::runtime_error {
public:
    ScoreError(const SourcePos &pos, const std::string &message) : std::runtime_error(locationPrefix(pos) + message) {}
};

// Ticks per quarter note of every file we write; fine enough for 32nd-note triplets.
inline constexpr int ticksPerQuarter = 480;
inline constexpr int ticksPerWhole = 4 * ticksPerQuarter;

struct Meter {
    int beats = 4;
    int unit = 4; // the note value of one beat: 2, 4, 8, ..
    int ticksPerBar() const { return beats * ticksPerWhole / unit; }
};

// One struck note or chord; a rest is only the gap before the next note.
struct Note {
    int startTick = 0;    // from the start of its section
    int lengthTicks = 0;  // as written; the part's gate shortens what sounds
    std::vector<int> keys;
    int velocity = 0;
};

struct Part {
    std::string name;
    SourcePos declaredAt;
    bool drums = false;
    int program = 1;          // General MIDI numbering, 1..128
    int velocity = 80;
    int gatePercent = 90;     // how much of a written note sounds
    bool backing = false;     // heard in the full versions only, not in the short phrases
    int shortOctavesUp = 0;   // how many octaves higher the short phrases play it
};

// What one part plays in one section.
struct PartMusic {
    std::vector<Note> notes;
    int lengthTicks = 0;
};

// A pair score holds three sections (the opening, the answer and the cadence that
// closes its match tune); an event tune one.
struct Section {
    std::string name;
    std::vector<PartMusic> parts; // indexed like Score::parts
};

// General MIDI's own channel volume, what a synthesizer plays before any is sent.
inline constexpr int defaultVolume = 100;

struct Tempos {
    int shortPhrases = 0;
    int longPhrases = 0;
    int whole = 0;
};

struct Score {
    enum class Kind { Pair, EventTune };
    Kind kind = Kind::EventTune;
    int number = -1;
    SourcePos numberAt;
    SourcePos tempoAt;
    int tempo = 0;        // event tunes
    Tempos pairTempos;    // pairs
    std::optional<Meter> meter;
    int volume = defaultVolume; // channel volume of every part: evens out the loudness of whole tunes
    SourcePos volumeAt;
    std::vector<Part> parts;
    std::vector<Section> sections;
};

} // namespace midigen
