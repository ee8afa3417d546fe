/*
 * Turns single words of a score into numbers: plain counts, MIDI keys of pitches and drum names,
 * and note lengths in ticks. ticksOfLength splits a length at '+' and hands each term to
 * ticksOfTerm, which strips a trailing 't' and then any dots before reading the note value through
 * wholeNumber; keyOfPitch reads its octave the same way. Each function returns nullopt rather than
 * throwing, so the caller decides what to complain about and where.
 */
#include "notation.h"

#include "score.h"

#include <array>
#include <utility>

namespace midigen::notation {

namespace {

std::optional<int> ticksOfTerm(std::string_view term)
{
    // The 't' is stripped before the dots, so a dotted triplet is written "8.t"; "8t." leaves "8t"
    // for wholeNumber, which refuses it.
    bool triplet = false;
    if (!term.empty() && term.back() == 't') {
        triplet = true;
        term.remove_suffix(1);
    }
    int dots = 0;
    while (!term.empty() && term.back() == '.') {
        ++dots;
        term.remove_suffix(1);
    }
    const auto value = wholeNumber(term);
    if (!value || dots > 2)
        return std::nullopt;
    if (*value != 1 && *value != 2 && *value != 4 && *value != 8 && *value != 16 && *value != 32)
        return std::nullopt;
    const int plain = ticksPerWhole / *value;
    int ticks = plain;
    // Each dot adds half of what the one before it added: "4.." is 480 + 240 + 120 = 840 ticks.
    for (int d = 1; d <= dots; ++d)
        ticks += plain >> d;
    if (triplet) {
        if (ticks * 2 % 3 != 0)
            return std::nullopt;
        // A triplet lasts two thirds of the written value: "8t" is 240 * 2 / 3 = 160 ticks.
        ticks = ticks * 2 / 3;
    }
    return ticks;
}

} // namespace

std::optional<int> wholeNumber(std::string_view digits)
{
    // At most six digits keeps value * 10 + digit far inside the range of int.
    if (digits.empty() || digits.size() > 6)
        return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> keyOfPitch(std::string_view word)
{
    static constexpr std::array<int, 7> stepOfLetter = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (word.empty() || word[0] < 'A' || word[0] > 'G')
        return std::nullopt;
    int key = stepOfLetter[word[0] - 'A'];
    std::size_t i = 1;
    int accidentals = 0;
    while (i < word.size() && (word[i] == '#' || word[i] == 'b') && accidentals < 2) {
        key += word[i] == '#' ? 1 : -1;
        ++accidentals;
        ++i;
    }
    bool negativeOctave = false;
    if (i < word.size() && word[i] == '-') {
        negativeOctave = true;
        ++i;
    }
    const auto octave = wholeNumber(word.substr(i));
    if (!octave || *octave > 9)
        return std::nullopt;
    // Octave -1 starts at key 0, so "C4" is 0 + 12 * 5 = 60 and "Bb3" is 11 - 1 + 12 * 4 = 58;
    // accidentals may cross into the next octave, so "Cb4" is 59.
    key += 12 * ((negativeOctave ? -*octave : *octave) + 1);
    // The range is checked only after the sum: "G9" is 127, but "A9" (129) and "Cb-1" (-1) are
    // refused.
    if (key < 0 || key > 127)
        return std::nullopt;
    return key;
}

std::optional<int> keyOfDrum(std::string_view word)
{
    // Names for the keys our scores use, in key order.
    static constexpr std::pair<std::string_view, int> drums[] = {
        {"kick2", 35},      {"kick", 36},       {"rim", 37},        {"snare", 38},      {"clap", 39},
        {"snare2", 40},     {"floor", 41},      {"hat", 42},        {"pedal", 44},      {"tom4", 45},
        {"open", 46},       {"tom3", 47},       {"tom2", 48},       {"crash", 49},      {"tom1", 50},
        {"ride", 51},       {"china", 52},      {"ridebell", 53},   {"tamb", 54},       {"splash", 55},
        {"cow", 56},        {"crash2", 57},     {"vibraslap", 58},  {"bongo_hi", 60},   {"bongo_lo", 61},
        {"conga_hi", 62},   {"conga", 63},      {"timbale", 65},    {"agogo", 67},      {"cabasa", 69},
        {"maracas", 70},    {"whistle", 71},    {"guiro", 73},      {"guiro_long", 74}, {"claves", 75},
        {"wood_hi", 76},    {"wood_lo", 77},    {"tri_mute", 80},   {"tri", 81},
    };

    for (const auto &[name, key] : drums)
        if (name == word)
            return key;
    return std::nullopt;
}

std::optional<int> ticksOfLength(std::string_view text)
{
    int total = 0;
    while (true) {
        const auto plus = text.find('+');
        // An empty term, as in "4+" or an empty text, fails in wholeNumber, so a dangling '+' is
        // refused; "2+8" sums 960 + 240 = 1200.
        const auto term = ticksOfTerm(text.substr(0, plus));
        if (!term)
            return std::nullopt;
        total += *term;
        if (plus == std::string_view::npos)
            return total;
        text.remove_prefix(plus + 1);
    }
}

} // namespace midigen::notation
