#pragma once

#include <optional>
#include <string_view>

// The spelling of single words of a score: pitches, drum names, note lengths.
namespace midigen::notation {

// Decimal digits only, no sign; nullopt for anything else or for more than 6 digits.
std::optional<int> wholeNumber(std::string_view digits);

// "C4" is middle C (key 60); one or two '#' or 'b' may follow the letter.
std::optional<int> keyOfPitch(std::string_view word);

// Short names of the General MIDI percussion keys ("kick", "snare", "hat", ..).
std::optional<int> keyOfDrum(std::string_view word);

// A length such as "4", "8.", "8t" or "2+8": a sum of note values, each
// 1, 2, 4, 8, 16 or 32, with up to two dots and an optional 't' for a triplet.
// The result is in ticks; nullopt names no length we can write.
std::optional<int> ticksOfLength(std::string_view text);

} // namespace midigen::notation
