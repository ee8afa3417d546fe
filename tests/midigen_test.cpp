// The tune generator: the words of the notation, the files a score makes, the bytes
// written, and the complaints about bad scores and about a set of scores that does
// not cover the game.
#include "arrangement.h"
#include "catalogue.h"
#include "notation.h"
#include "score_parser.h"
#include "smf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace midigen;
using Bytes = std::vector<std::uint8_t>;

namespace {

// ---- Reading back what we wrote ----

// A track of a Standard MIDI File, its channel messages spelled "tick kind channel data";
// the controller messages apart, spelled "tick channel controller value".
struct DecodedTrack {
    std::vector<std::string> channelEvents;
    std::vector<std::string> controls;
    std::vector<int> channels; // of each channel message
    int endTick = 0;
};

class SmfReader {
public:
    explicit SmfReader(const Bytes &bytes) : m_bytes(bytes) {}

    // Checks the header (format 1, 480 ticks a quarter) and every chunk's length and
    // end-of-track event on the way, so that a malformed file fails the test.
    std::vector<DecodedTrack> tracks()
    {
        expectId("MThd");
        if (u32() != 6 || u16() != 1)
            throw std::runtime_error("not a 6-byte format 1 header");
        const int trackCount = u16();
        if (u16() != ticksPerQuarter)
            throw std::runtime_error("wrong division");
        std::vector<DecodedTrack> result;
        for (int t = 0; t < trackCount; ++t)
            result.push_back(track());
        if (m_pos != m_bytes.size())
            throw std::runtime_error("bytes after the last track");
        return result;
    }

private:
    std::uint8_t byte()
    {
        if (m_pos >= m_end)
            throw std::runtime_error("read past the end of a chunk");
        return m_bytes[m_pos++];
    }
    int u16() { const int high = byte(); return high << 8 | byte(); }
    std::uint32_t u32() { const std::uint32_t high = std::uint32_t(u16()); return high << 16 | std::uint32_t(u16()); }
    std::uint32_t variableLength()
    {
        std::uint32_t value = 0;
        std::uint8_t b = 0;
        do {
            b = byte();
            value = value << 7 | (b & 0x7f);
        } while (b & 0x80);
        return value;
    }
    void expectId(const char *id)
    {
        m_end = m_bytes.size();
        for (int i = 0; i < 4; ++i)
            if (byte() != std::uint8_t(id[i]))
                throw std::runtime_error(std::string("expected chunk ") + id);
    }

    DecodedTrack track()
    {
        expectId("MTrk");
        const std::uint32_t length = u32();
        m_end = m_pos + length;
        if (m_end > m_bytes.size())
            throw std::runtime_error("track length runs past the file");
        DecodedTrack decoded;
        int tick = 0;
        while (true) {
            tick += int(variableLength());
            const std::uint8_t status = byte();
            if (status == 0xff) {
                const std::uint8_t type = byte();
                const std::uint32_t size = variableLength();
                for (std::uint32_t i = 0; i < size; ++i)
                    byte();
                if (type == 0x2f) {
                    if (size != 0 || m_pos != m_end)
                        throw std::runtime_error("end of track is not the track's last event");
                    decoded.endTick = tick;
                    return decoded;
                }
                continue;
            }
            const int channel = status & 0x0f;
            decoded.channels.push_back(channel);
            const auto at = [&](const char *kind) { return std::to_string(tick) + " " + kind + " " + std::to_string(channel); };
            switch (status & 0xf0) {
            case 0x90: {
                const int key = byte();
                decoded.channelEvents.push_back(at("on") + " " + std::to_string(key) + " " + std::to_string(byte()));
                break;
            }
            case 0x80: {
                const int key = byte();
                byte(); // release velocity
                decoded.channelEvents.push_back(at("off") + " " + std::to_string(key));
                break;
            }
            case 0xc0:
                decoded.channelEvents.push_back(at("program") + " " + std::to_string(byte()));
                break;
            case 0xb0: {
                const int controller = byte();
                decoded.controls.push_back(std::to_string(tick) + " " + std::to_string(channel) + " "
                                           + std::to_string(controller) + " " + std::to_string(byte()));
                break;
            }
            default:
                throw std::runtime_error("unexpected status byte " + std::to_string(status));
            }
        }
    }

    const Bytes &m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};

std::vector<Tune> tunesOf(const std::string &scoreText)
{
    return arrange(parseScore("t.txt", scoreText));
}

const Tune &tuneNamed(const std::vector<Tune> &tunes, const std::string &fileName)
{
    const auto found = std::find_if(tunes.begin(), tunes.end(), [&](const Tune &t) { return t.fileName == fileName; });
    if (found == tunes.end())
        throw std::runtime_error("no tune " + fileName);
    return *found;
}

// ---- The words of a score ----

TEST(MidigenNotation, LengthsAreTicksAtFourHundredEightyAQuarter)
{
    struct Case { const char *text; std::optional<int> ticks; };
    const Case cases[] = {
        {"1", 1920}, {"4", 480}, {"32", 60},
        {"4.", 720}, {"8..", 420},                 // a dot adds half, the second a quarter
        {"8t", 160}, {"4.t", 480}, {"32t", 40},    // a triplet is two thirds
        {"2+8", 1200}, {"4+8.+16t", 920},          // tied values add up
        {"", std::nullopt}, {"3", std::nullopt}, {"64", std::nullopt}, {"4...", std::nullopt},
        {"4tt", std::nullopt}, {"t", std::nullopt}, {"4+", std::nullopt}, {"+4", std::nullopt},
        {"-4", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(notation::ticksOfLength(c.text), c.ticks) << "'" << c.text << "'";
}

TEST(MidigenNotation, PitchesAndDrumNamesAreMidiKeys)
{
    struct Case { const char *word; std::optional<int> pitch, drum; };
    const Case cases[] = {
        {"C4", 60, {}}, {"A4", 69, {}}, {"F#5", 78, {}}, {"Bb3", 58, {}}, {"C##4", 62, {}},
        {"Cbb4", 58, {}}, {"B#3", 60, {}}, {"Cb4", 59, {}},
        {"C-1", 0, {}}, {"G9", 127, {}},                           // the ends of the key range
        {"G#9", {}, {}}, {"Cb-1", {}, {}}, {"C10", {}, {}},        // just past them
        {"H4", {}, {}}, {"c4", {}, {}}, {"C", {}, {}}, {"C#", {}, {}}, {"C#b#4", {}, {}}, {"C4.5", {}, {}},
        {"kick2", {}, 35}, {"kick", {}, 36}, {"crash", {}, 49}, {"splash", {}, 55}, {"tri", {}, 81},
        {"cowbell", {}, {}}, {"Kick", {}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(notation::keyOfPitch(c.word), c.pitch) << c.word;
        EXPECT_EQ(notation::keyOfDrum(c.word), c.drum) << c.word;
    }
}

// ---- The bytes of a file ----

TEST(MidigenFile, SmallTunesAreWrittenByteForByte)
{
    struct Case { const char *what; const char *score; Bytes expected; };
    const Case cases[] = {
        {"one quarter note on a trumpet",
         "tune 74\ntempo 120\npart lead program 57 velocity 90\nlead: C4/4\n",
         {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xe0,
          'M', 'T', 'r', 'k', 0, 0, 0, 0x16,
          0x00, 0xff, 0x03, 6, '7', '4', '.', 'M', 'I', 'D',
          0x00, 0xff, 0x51, 3, 0x07, 0xa1, 0x20,               // 500000 us a quarter
          0x83, 0x60, 0xff, 0x2f, 0x00,                          // ends after 480 ticks
          'M', 'T', 'r', 'k', 0, 0, 0, 0x4c,
          0x00, 0xff, 0x03, 4, 'l', 'e', 'a', 'd',
          0x00, 0xc0, 56,                                         // GM program 57 is sent as 56
          0x00, 0xb0, 7, 100,                                     // the default volume
          0x00, 0xb0, 91, 0, 0x00, 0xb0, 93, 0,                   // no reverb, no chorus
          0x00, 0xb0, 99, 120, 0x00, 0xb0, 98, 15,                // the chorus send generator ..
          0x00, 0xb0, 38, 24, 0x00, 0xb0, 6, 56,                  // .. down by 1000 (7192 = 56 * 128 + 24)
          0x00, 0xb0, 99, 120, 0x00, 0xb0, 98, 16,                // the reverb send generator likewise
          0x00, 0xb0, 38, 24, 0x00, 0xb0, 6, 56,
          0x00, 0xb0, 99, 127, 0x00, 0xb0, 98, 127,               // no NRPN selected any more
          0x00, 0x90, 60, 90,
          0x83, 0x30, 0x80, 60, 64,                               // the default gate: 432 of 480 ticks
          0x30, 0xff, 0x2f, 0x00}},
        {"a snare in a 3/4 bar with its rests, at a volume of its own",
         "tune 73\ntempo 100\nmeter 3/4\nvolume 90\npart kit drums\nkit: | snare/8 r/8 r/2 |\n",
         {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xe0,
          'M', 'T', 'r', 'k', 0, 0, 0, 0x1e,
          0x00, 0xff, 0x03, 6, '7', '3', '.', 'M', 'I', 'D',
          0x00, 0xff, 0x58, 4, 3, 2, 24, 8,                       // 3/4
          0x00, 0xff, 0x51, 3, 0x09, 0x27, 0xc0,                  // 600000 us a quarter
          0x8b, 0x20, 0xff, 0x2f, 0x00,                           // the rests keep their 1440 ticks
          'M', 'T', 'r', 'k', 0, 0, 0, 0x49,
          0x00, 0xff, 0x03, 3, 'k', 'i', 't',                     // channel 10, no program change
          0x00, 0xb9, 7, 90,                                      // the score's volume
          0x00, 0xb9, 91, 0, 0x00, 0xb9, 93, 0,
          0x00, 0xb9, 99, 120, 0x00, 0xb9, 98, 15, 0x00, 0xb9, 38, 24, 0x00, 0xb9, 6, 56,
          0x00, 0xb9, 99, 120, 0x00, 0xb9, 98, 16, 0x00, 0xb9, 38, 24, 0x00, 0xb9, 6, 56,
          0x00, 0xb9, 99, 127, 0x00, 0xb9, 98, 127,
          0x00, 0x99, 38, 80,
          0x81, 0x58, 0x89, 38, 64,
          0x89, 0x48, 0xff, 0x2f, 0x00}},
    };
    for (const Case &c : cases) {
        const std::vector<Tune> tunes = tunesOf(c.score);
        ASSERT_EQ(tunes.size(), 1u) << c.what;
        EXPECT_EQ(standardMidiFile(tunes[0]), c.expected) << c.what;
    }
}

TEST(MidigenFile, NotesSoundWhereAndAsLongAsTheScoreSays)
{
    struct Case {
        const char *what;
        const char *music; // the header lines after "tune 74 / tempo 120", then the music
        std::vector<std::string> events;
        int endTick;
    };
    const Case cases[] = {
        {"a chord strikes and lets go of its keys together",
         "part p program 1\np: [C4 E4 G4]/2\n",
         {"0 program 0 0", "0 on 0 60 80", "0 on 0 64 80", "0 on 0 67 80", "864 off 0 60", "864 off 0 64", "864 off 0 67"},
         960},
        {"tied, dotted and triplet lengths",
         "part p program 1\np: C4/2+8 D4/8.. E4/8t F4/4.\n",
         {"0 program 0 0", "0 on 0 60 80", "1080 off 0 60", "1200 on 0 62 80", "1578 off 0 62",
          "1620 on 0 64 80", "1764 off 0 64", "1780 on 0 65 80", "2428 off 0 65"},
         2500},
        {"a rest and notes without a length keep the last length",
         "part p program 1\np: C4/8 r D4/4 E4\n",
         {"0 program 0 0", "0 on 0 60 80", "216 off 0 60", "480 on 0 62 80", "912 off 0 62", "960 on 0 64 80",
          "1392 off 0 64"},
         1440},
        {"a velocity mark holds for the notes after it",
         "part p program 1 velocity 70\np: C4/4 v100 D4 E4\n",
         {"0 program 0 0", "0 on 0 60 70", "432 off 0 60", "480 on 0 62 100", "912 off 0 62", "960 on 0 64 100",
          "1392 off 0 64"},
         1440},
        {"legato: a repeated key lets go before it is struck again",
         "part p program 1 gate 100\np: C4/4 C4\n",
         {"0 program 0 0", "0 on 0 60 80", "480 off 0 60", "480 on 0 60 80", "960 off 0 60"},
         960},
        {"the shortest gate still sounds for a tick",
         "part p program 1 gate 1\np: C4/32\n",
         {"0 program 0 0", "0 on 0 60 80", "1 off 0 60"},
         60},
        {"drum chords on channel 10",
         "part kit drums\nkit: [kick hat]/8 snare\n",
         {"0 on 9 36 80", "0 on 9 42 80", "216 off 9 36", "216 off 9 42", "240 on 9 38 80", "456 off 9 38"},
         480},
        {"a short pick-up and last bar; a bar line ending one line and opening the next counts once",
         "meter 4/4\npart p program 1\np: C4/4 | D4/2 E4 |\np: | F4/1 | G4/8\n",
         {"0 program 0 0", "0 on 0 60 80", "432 off 0 60", "480 on 0 62 80", "1344 off 0 62", "1440 on 0 64 80",
          "2304 off 0 64", "2400 on 0 65 80", "4128 off 0 65", "4320 on 0 67 80", "4536 off 0 67"},
         4560},
    };
    for (const Case &c : cases) {
        const std::vector<Tune> tunes = tunesOf(std::string("tune 74\ntempo 120\n") + c.music);
        ASSERT_EQ(tunes.size(), 1u) << c.what;
        const Bytes bytes = standardMidiFile(tunes[0]);
        const std::vector<DecodedTrack> tracks = SmfReader(bytes).tracks();
        ASSERT_EQ(tracks.size(), 2u) << c.what;
        EXPECT_TRUE(tracks[0].channelEvents.empty()) << c.what << ": the first track holds only tempo and meter";
        EXPECT_EQ(tracks[1].channelEvents, c.events) << c.what;
        for (const DecodedTrack &track : tracks)
            EXPECT_EQ(track.endTick, c.endTick) << c.what;
    }
}

TEST(MidigenFile, PitchedPartsTakeTheChannelsAroundTheDrumChannel)
{
    // Eleven pitched parts and two drum parts: the tenth pitched part steps over
    // channel 10, and both drum parts play on it.
    std::string score = "tune 0\ntempo 120\npart d1 drums\n";
    for (int p = 1; p <= 11; ++p)
        score += "part p" + std::to_string(p) + " program " + std::to_string(p) + "\n";
    score += "part d2 drums\nd1: kick/4\nd2: snare/4\n";
    for (int p = 1; p <= 11; ++p)
        score += "p" + std::to_string(p) + ": C4/4\n";
    const std::vector<DecodedTrack> tracks = SmfReader(standardMidiFile(tunesOf(score).at(0))).tracks();

    const std::vector<int> expectedChannels = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
    ASSERT_EQ(tracks.size(), expectedChannels.size() + 1);
    for (std::size_t t = 0; t < expectedChannels.size(); ++t) {
        const std::vector<int> &channels = tracks[t + 1].channels;
        ASSERT_FALSE(channels.empty()) << "track " << t + 1;
        EXPECT_EQ(std::count(channels.begin(), channels.end(), expectedChannels[t]), std::ptrdiff_t(channels.size()))
            << "track " << t + 1;
    }
}

TEST(MidigenFile, EveryTrackOfEveryFileStatesItsVolumeAndKeepsItsSoundDry)
{
    // Whatever the tune before left on a channel, and whether the synthesizer's reverb
    // and chorus are on or not, every part of every file must sound at the score's
    // volume and dry: drums and backing parts as much as the lead.
    const std::vector<Tune> tunes = tunesOf(
        "pair 9\ntempo short 160 long 100 whole 120\nvolume 73\n"
        "part lead program 81\npart bass program 39 backing\npart kit drums backing\n"
        "opening\nlead: C5/4\nbass: C3/4\nkit: kick/4\nanswer\nlead: G5/4\nbass: G2/4\nkit: snare/4\n"
        "cadence\nlead: C6/4\nbass: C3/4\nkit: kick/4\n");
    ASSERT_EQ(tunes.size(), 5u);
    for (const Tune &tune : tunes) {
        const std::vector<DecodedTrack> tracks = SmfReader(standardMidiFile(tune)).tracks();
        ASSERT_EQ(tracks.size(), tune.tracks.size() + 1) << tune.fileName;
        for (std::size_t t = 0; t < tune.tracks.size(); ++t) {
            const std::string ch = std::to_string(tune.tracks[t].channel);
            const std::vector<std::string> expected = {
                "0 " + ch + " 7 73", "0 " + ch + " 91 0", "0 " + ch + " 93 0",
                "0 " + ch + " 99 120", "0 " + ch + " 98 15", "0 " + ch + " 38 24", "0 " + ch + " 6 56",
                "0 " + ch + " 99 120", "0 " + ch + " 98 16", "0 " + ch + " 38 24", "0 " + ch + " 6 56",
                "0 " + ch + " 99 127", "0 " + ch + " 98 127"};
            EXPECT_EQ(tracks[t + 1].controls, expected) << tune.fileName << " " << tune.tracks[t].name;
        }
    }
}

// ---- What a pair's score makes ----

TEST(MidigenArrangement, APairMakesItsFiveFilesFromTheSameTwoSections)
{
    // The lead's short opening lasts exactly the 1.8 s a tile's phrase may last; the
    // backing bass, longer than the lead, must not count in the short phrases. The
    // cadence closes the match tune alone.
    const std::vector<Tune> tunes = tunesOf(
        "pair 5\ntempo short 100 long 90 whole 120\n"
        "part lead program 1\npart bass program 33 backing\n"
        "opening\nlead: C5/4 D5 E5\nbass: C3/1\n"
        "answer\nlead: G5/2\nbass: G2/4\n"
        "cadence\nlead: B4/8 C5/4.\nbass: C3/2\n");

    struct Expected {
        const char *file;
        int tempo;
        std::vector<std::string> tracks;
        int lengthTicks;
        std::vector<int> leadStarts;
    };
    const Expected expected[] = {
        {"5.MID", 120, {"lead", "bass"}, 1920 + 960 + 960, {0, 480, 960, 1920, 2880, 3120}},
        {"5A.MID", 90, {"lead", "bass"}, 1920, {0, 480, 960}},
        {"5B.MID", 90, {"lead", "bass"}, 960, {0}},
        {"5C.MID", 100, {"lead"}, 1440, {0, 480, 960}},
        {"5D.MID", 100, {"lead"}, 960, {0}},
    };
    ASSERT_EQ(tunes.size(), std::size(expected));
    for (const Expected &e : expected) {
        const Tune &tune = tuneNamed(tunes, e.file);
        EXPECT_EQ(tune.tempo, e.tempo) << e.file;
        EXPECT_EQ(tune.lengthTicks, e.lengthTicks) << e.file;
        std::vector<std::string> names;
        for (const Track &track : tune.tracks)
            names.push_back(track.name);
        EXPECT_EQ(names, e.tracks) << e.file;
        std::vector<int> starts;
        for (const Note &note : tune.tracks.at(0).notes)
            starts.push_back(note.startTick);
        EXPECT_EQ(starts, e.leadStarts) << e.file;
    }
    EXPECT_DOUBLE_EQ(tuneNamed(tunes, "5C.MID").seconds(), 1.8);
}

TEST(MidigenArrangement, APartRaisedForTheShortPhrasesRisesInThemAlone)
{
    // Bells written low for the full versions and an octave up where a tile's phrase
    // must fade in time; the lead beside them stays as written everywhere.
    const std::vector<Tune> tunes = tunesOf(
        "pair 5\ntempo short 100 long 90 whole 120\n"
        "part lead program 1\npart bells program 15 short_octaves_up 1\n"
        "opening\nlead: C5/4\nbells: [C4 E4]/4\n"
        "answer\nlead: G5/4\nbells: G4/4\n"
        "cadence\nlead: C5/4\nbells: C4/4\n");

    using Keys = std::vector<std::vector<int>>;
    struct Expected {
        const char *file;
        Keys lead, bells;
    };
    const Expected expected[] = {
        {"5.MID", {{72}, {79}, {72}}, {{60, 64}, {67}, {60}}},
        {"5A.MID", {{72}}, {{60, 64}}},
        {"5B.MID", {{79}}, {{67}}},
        {"5C.MID", {{72}}, {{72, 76}}},
        {"5D.MID", {{79}}, {{79}}},
    };
    const auto keysOf = [](const Track &track) {
        Keys keys;
        for (const Note &note : track.notes)
            keys.push_back(note.keys);
        return keys;
    };
    for (const Expected &e : expected) {
        const Tune &tune = tuneNamed(tunes, e.file);
        ASSERT_EQ(tune.tracks.size(), 2u) << e.file;
        EXPECT_EQ(keysOf(tune.tracks[0]), e.lead) << e.file;
        EXPECT_EQ(keysOf(tune.tracks[1]), e.bells) << e.file;
    }
}

// ---- Complaints ----

TEST(MidigenErrors, ABadScoreIsRefusedAtItsFirstMistake)
{
    struct Case { const char *what; const char *score; const char *message; };
    const Case cases[] = {
        {"no pitch", "tune 74\ntempo 120\npart p program 1\np: C4/4 H4\n",
         "t.txt:4:9: 'H4' is no pitch (such as C4, F#5, Bb3)"},
        {"a pitch above the keys", "tune 74\ntempo 120\npart p program 1\np: G#9/4\n",
         "t.txt:4:4: 'G#9' is no pitch (such as C4, F#5, Bb3)"},
        {"no drum name", "tune 74\ntempo 120\npart kit drums\nkit: kick/4 cowbell\n",
         "t.txt:4:13: 'cowbell' is no drum name (see README.md)"},
        {"no length", "tune 74\ntempo 120\npart p program 1\np: C4/3\n",
         "t.txt:4:4: '/3' is no length (use /1 /2 /4 /8 /16 /32, dots, t, +)"},
        {"a first note without a length", "tune 74\ntempo 120\npart p program 1\np: r C4/4\n",
         "t.txt:4:4: the first note of part 'p' needs a length, such as /4"},
        {"a chord that is never closed", "tune 74\ntempo 120\npart p program 1\np: C4/4 [C4 E4\n",
         "t.txt:4:9: this chord has no closing ']'"},
        {"a velocity mark out of range", "tune 74\ntempo 120\npart p program 1\np: v128 C4/4\n",
         "t.txt:4:4: a velocity mark is 'v' and a number 1..127, such as v90"},
        {"a bar one beat short", "tune 74\ntempo 120\nmeter 3/4\npart p program 1\np: | C4/4 D4 | E4/2. |\n",
         "t.txt:5:14: this bar holds 1/2 but the meter is 3/4"},
        {"a note running past the bar line", "tune 74\ntempo 120\nmeter 3/4\npart p program 1\np: | C4/2 D4 |\n",
         "t.txt:5:11: this note runs past the end of the bar; the meter is 3/4"},
        {"a pick-up longer than a bar", "tune 74\ntempo 120\nmeter 3/4\npart p program 1\np: C4/2 r | E4/2. |\n",
         "t.txt:5:9: this rest runs past the end of the bar; the meter is 3/4"},
        {"a last bar longer than a bar", "tune 74\ntempo 120\nmeter 6/8\npart p program 1\np: | C4/4. D4 | [E4 G4]/2 [F4 A4]/2\n",
         "t.txt:5:27: this chord runs past the end of the bar; the meter is 6/8"},
        {"a part that is not declared", "tune 74\ntempo 120\npart p program 1\np: C4/4\nq: D4/4\n",
         "t.txt:5:1: no part named 'q' is declared"},
        {"a part with no instrument", "tune 74\ntempo 120\npart p velocity 90\np: C4/4\n",
         "t.txt:3:19: part 'p' needs 'program N' or 'drums'"},
        {"a program beyond General MIDI", "tune 74\ntempo 120\npart p program 129\np: C4/4\n",
         "t.txt:3:16: a General MIDI program must be 1 to 128"},
        {"a volume out of range", "tune 74\ntempo 120\nvolume 128\npart p program 1\np: C4/4\n",
         "t.txt:3:8: a volume must be 1 to 127"},
        {"a second volume", "tune 74\ntempo 120\nvolume 90\nvolume 80\npart p program 1\np: C4/4\n",
         "t.txt:4:1: the volume is already set on line 3"},
        {"a header line below the music", "tune 74\ntempo 120\npart p program 1\np: C4/4\nmeter 4/4\n",
         "t.txt:5:1: 'meter' belongs to the header, above the music"},
        {"a pair's tempo without its three speeds", "pair 5\ntempo 120\n",
         "t.txt:2:7: a pair's tempo line reads 'tempo short N long N whole N'"},
        {"a pair without its answer", "pair 5\ntempo short 120 long 90 whole 100\npart p program 1\nopening\np: C5/4\n",
         "t.txt:1:6: the pair has no answer"},
        {"a pair without its cadence",
         "pair 5\ntempo short 120 long 90 whole 100\npart p program 1\nopening\np: C5/4\nanswer\np: C5/4\n",
         "t.txt:1:6: the pair has no cadence"},
        {"a cadence before the answer",
         "pair 5\ntempo short 120 long 90 whole 100\npart p program 1\nopening\np: C5/4\ncadence\np: C5/4\n",
         "t.txt:6:1: the cadence follows the answer, once"},
        {"a short phrase of only backing",
         "pair 5\ntempo short 120 long 90 whole 100\npart p program 1\npart b program 33 backing\n"
         "opening\nb: C3/4\nanswer\np: C5/4\ncadence\np: C5/4\n",
         "t.txt:1:6: the opening has no note outside the backing parts, so its short phrase would be silent"},
        {"a short opening over 1.8 s",
         "pair 5\ntempo short 100 long 90 whole 100\npart p program 1\nopening\np: C5/4 C5 C5 C5/16\nanswer\np: C5/4\n"
         "cadence\np: C5/4\n",
         "t.txt:2:1: the short opening lasts 1.95 s at tempo 100; a tile's phrase must be over within 1.8 s"},
        {"a part raised in a tune without short phrases", "tune 74\ntempo 120\npart p program 15 short_octaves_up 1\np: C4/4\n",
         "t.txt:3:19: only a pair has short phrases to raise a part in"},
        {"a drum part raised", "pair 5\ntempo short 120 long 90 whole 100\npart k drums short_octaves_up 1\n",
         "t.txt:3:14: a drum part has no octaves"},
        {"a backing part raised",
         "pair 5\ntempo short 120 long 90 whole 100\npart b program 15 backing short_octaves_up 1\n",
         "t.txt:3:27: a backing part does not play in the short phrases"},
        {"a part raised four octaves",
         "pair 5\ntempo short 120 long 90 whole 100\npart p program 15 short_octaves_up 4\n",
         "t.txt:3:36: a number of octaves must be 1 to 3"},
        {"a part raised above the keys",
         "pair 5\ntempo short 120 long 90 whole 100\npart p program 15 short_octaves_up 2\nopening\np: C5/4\n"
         "answer\np: C9/4\ncadence\np: C5/4\n",
         "t.txt:3:6: part 'p' would rise above G9 in the short answer"},
        {"a short answer over 1.8 s",
         "pair 5\ntempo short 100 long 90 whole 100\npart p program 1\nopening\np: C5/4\nanswer\np: C5/1\ncadence\np: C5/4\n",
         "t.txt:2:1: the short answer lasts 2.40 s at tempo 100; a tile's phrase must be over within 1.8 s"},
    };
    for (const Case &c : cases) {
        try {
            tunesOf(c.score);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ScoreError &error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
    }
}

TEST(MidigenCatalogue, EveryTuneOfTheGameIsWrittenByExactlyOneScore)
{
    const auto score = [](Score::Kind kind, int number, const std::string &file) {
        Score s;
        s.kind = kind;
        s.number = number;
        s.numberAt = {file, 1, 6};
        return s;
    };
    std::vector<Score> complete;
    for (int pair = 1; pair <= 36; ++pair)
        complete.push_back(score(Score::Kind::Pair, pair, "pair" + std::to_string(pair) + ".txt"));
    for (int tune : {0, 37, 73, 74, 75, 76})
        complete.push_back(score(Score::Kind::EventTune, tune, "tune" + std::to_string(tune) + ".txt"));

    const auto without = [](Score::Kind kind, int number) {
        return [=](std::vector<Score> &scores) {
            std::erase_if(scores, [&](const Score &s) { return s.kind == kind && s.number == number; });
        };
    };
    const auto adding = [&](Score::Kind kind, int number, const char *file) {
        return [=](std::vector<Score> &scores) { scores.push_back(score(kind, number, file)); };
    };
    struct Case {
        const char *what;
        std::function<void(std::vector<Score> &)> change;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"all there", [](std::vector<Score> &) {}, {}},
        {"a missing pair", without(Score::Kind::Pair, 17), {"no score writes pair 17"}},
        {"a missing event tune", without(Score::Kind::EventTune, 0), {"no score writes tune 0"}},
        {"a pair written twice", adding(Score::Kind::Pair, 3, "again.txt"),
         {"again.txt:1:6: pair 3 is already written in pair3.txt"}},
        {"a pair the game has not", adding(Score::Kind::Pair, 37, "x.txt"),
         {"x.txt:1:6: the game plays no pair 37 (pairs are 1 to 36; tunes 0, 37, 73, 74, 75, 76)"}},
        {"a pair's number as an event tune", adding(Score::Kind::EventTune, 1, "x.txt"),
         {"x.txt:1:6: the game plays no tune 1 (pairs are 1 to 36; tunes 0, 37, 73, 74, 75, 76)"}},
    };
    for (const Case &c : cases) {
        std::vector<Score> scores = complete;
        c.change(scores);
        EXPECT_EQ(catalogueProblems(scores), c.problems) << c.what;
    }
}

// ---- The game's own scores: every pair a melody of its own ----

// A phrase's outline is the same in any key, mode and tempo: for each note after the
// first, the step to it in steps of the scale, and how the time from its onset to the
// next compares with the time before (log2 of the ratio: 0 even, 1 twice as long). The
// tune is the first pitched part the short phrases play; a chord counts by its top note.
struct Step {
    int scaleSteps = 0;
    double rhythm = 0;
};

// The head of a phrase, its first five notes, is what the ear keeps of a pair's melody:
// two pairs whose phrases begin alike sound like one tune, however they go on.
constexpr std::size_t headSteps = 4;
constexpr std::size_t wholePhrase = std::numeric_limits<std::size_t>::max();

// Semitones as steps of a major or minor scale, so that a major third and a minor
// third, or a whole and a half tone, are the same step of the scale in another mode.
int scaleStepsOf(int semitones)
{
    static const int stepsWithinOctave[12] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};
    const int size = std::abs(semitones);
    const int steps = size / 12 * 7 + stepsWithinOctave[size % 12];
    return semitones < 0 ? -steps : steps;
}

// The outline of a phrase's first steps, or of all of them.
std::vector<Step> outline(const Score &score, const Section &section, std::size_t stepCount)
{
    const auto lead = std::find_if(score.parts.begin(), score.parts.end(),
                                   [](const Part &p) { return !p.drums && !p.backing; });
    if (lead == score.parts.end())
        throw std::runtime_error("no pitched part outside the backing");
    const std::vector<Note> &notes = section.parts[std::size_t(lead - score.parts.begin())].notes;
    const auto top = [](const Note &n) { return *std::max_element(n.keys.begin(), n.keys.end()); };
    const auto span = [&](std::size_t i) {
        return i + 1 < notes.size() ? notes[i + 1].startTick - notes[i].startTick : notes[i].lengthTicks;
    };
    std::vector<Step> steps;
    for (std::size_t i = 1; i < notes.size() && steps.size() < stepCount; ++i)
        steps.push_back({scaleStepsOf(top(notes[i]) - top(notes[i - 1])), std::log2(double(span(i)) / span(i - 1))});
    return steps;
}

// The cost of hearing one step in place of another, 0..1. The pitch decides: the same
// step costs nothing, one scale step off a half, two or more the whole. A tune stays
// itself when only its rhythm changes, so the rhythm adds at most a tenth, for a
// doubling or halving where the other keeps even: enough to part two heads that
// differ a little in pitch and also in rhythm, never enough to part two heads of one
// pitch outline.
double stepCost(const Step &a, const Step &b)
{
    const double pitch = std::min(std::abs(a.scaleSteps - b.scaleSteps), 2) / 2.0;
    const double rhythm = std::min(std::abs(a.rhythm - b.rhythm), 1.0);
    return std::min(1.0, pitch + rhythm / 10);
}

// Edit distance between two outlines, with a step added or left out costing 1, divided
// by the longer outline: 0 for one melody in another key and tempo, 1 for two heads that
// share nothing.
double outlineDistance(const std::vector<Step> &a, const std::vector<Step> &b)
{
    if (a.empty() && b.empty())
        return 0;
    std::vector<double> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = double(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = double(i);
        for (std::size_t j = 1; j <= b.size(); ++j)
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + stepCost(a[i - 1], b[j - 1])});
        std::swap(row, next);
    }
    return row[b.size()] / double(std::max(a.size(), b.size()));
}

enum class Phrase : std::size_t { Opening = 0, Answer = 1 };

// One phrase of two pairs, heard whole. A tile plays its phrase to the end, and a
// phrase is heard on its own: the opening when a pair's first tile turns, the answer
// when its partner follows, which is just when a player listens for it.
double phraseDistance(const Score &a, const Score &b, Phrase phrase)
{
    const std::size_t s = std::size_t(phrase);
    return outlineDistance(outline(a, a.sections.at(s), wholePhrase), outline(b, b.sections.at(s), wholePhrase));
}

// Two pairs are as near as the nearest way a player meets them: the opening or the
// answer on its own, or the melody the two heads make together (their mean). The mean
// alone let two pairs share the outline of an answer as long as their openings differed.
double melodyDistance(const Score &a, const Score &b)
{
    double heads = 0;
    for (std::size_t s = 0; s < 2; ++s)
        heads += outlineDistance(outline(a, a.sections.at(s), headSteps), outline(b, b.sections.at(s), headSteps));
    return std::min({heads / 2, phraseDistance(a, b, Phrase::Opening), phraseDistance(a, b, Phrase::Answer)});
}

// Closer than this, two pairs sound like one tune told twice. Two heads hold eight
// steps, a phrase three to eleven: below 0.22 fewer than about one step in five tells
// them apart, so they share their pitch outline but for a scale step here and there,
// whatever their rhythms. The heads of the sailing ship and the toy train once read
// 0.21 (degrees 1 3 5 4 2 and 1 3 5 5 2), the singer and the hula dancer 0.19; the
// answers of the Christmas tree, the hangman and the pendulum clock 0.025 to 0.075
// (each fell fa mi re ti do), the police chase's and the kite's falling scales 0.18.
// Openings that both run up a scale, one two steps further than the other, read 0.26
// (the clavinet's and the brass's).
constexpr double closestMelodies = 0.22;

std::string contentsOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Score> pairScores()
{
    std::vector<Score> pairs;
    for (const auto &entry : std::filesystem::directory_iterator(TUNE_SCORE_DIR))
        if (entry.path().extension() == ".txt") {
            Score score = parseScore(entry.path().filename().string(), contentsOf(entry.path()));
            if (score.kind == Score::Kind::Pair)
                pairs.push_back(std::move(score));
        }
    std::sort(pairs.begin(), pairs.end(), [](const Score &a, const Score &b) { return a.number < b.number; });
    return pairs;
}

TEST(MidigenMelodies, TheDistanceHearsTheOutlineNotTheKeyOrTheTempo)
{
    const auto pair = [](const char *tempo, const char *opening, const char *answer) {
        return parseScore("t.txt", std::string("pair 1\ntempo ") + tempo + "\npart lead program 1\nopening\nlead: "
                                       + opening + "\nanswer\nlead: " + answer + "\ncadence\nlead: C6/4\n");
    };
    // Phrases of one outline (degrees 1 3 5 4 2, answered 3 2 7 1): in D major 6/8, in
    // C minor at another tempo, and in F major 4/4 with the rhythm redone and a note
    // repeated, as two pairs of the game once had them.
    const Score shanty = pair("short 132 long 76 whole 108", "D5/8 F#5 A5 G5/4 E5/8", "F#5/8 E5 C#5 D5/4.");
    const Score whistle = pair("short 168 long 100 whole 138", "F5/8 A5 C6/4 r/8 C6 G5/4", "A5/4. G5/8 E5/4 F5");
    const Score shantyInMinor = pair("short 90 long 60 whole 80", "C4/8 Eb4 G4 F4/4 D4/8", "Eb4/8 D4 B3 C4/4.");
    const Score climb = pair("short 132 long 76 whole 108", "D5/16 E5 F#5 G5 A5/2", "A5/16 G5 F#5 E5 D5/2");
    // Openings of their own and one answer, fa mi re ti do, in even eighths and in
    // quarters and eighths, as the Christmas tree and the pendulum clock once had them;
    // the mean of the two heads read these apart.
    const Score waltz = pair("short 144 long 76 whole 108", "B4/8 D5 G5/4 F#5/8 A5", "C6/8 B5 A5 F#5 G5/4");
    const Score clock = pair("short 176 long 100 whole 144", "C6/4 G5/8 G5 E6/4 D6", "F6/4 E6/8 D6 B5/4 C6");
    // Answers whose heads fall the same four steps before they part: a phrase is
    // heard whole.
    const Score chase = pair("short 168 long 100 whole 144", "A5/4 E5 A5 E5", "F5/8 E5 D5 C5 B4 G#4 A4/4");
    const Score road = pair("short 168 long 100 whole 140", "E4/8 G#4 B4 E5 D5/8. C#5/16 B4/4",
                            "C#5/8 B4 A4 G#4 F#4/8. G#4/16 E4/4");

    enum class Heard { AsOne, AsNearCopies, Apart };
    struct Case {
        const char *what;
        const Score &a, &b;
        Heard heard;
    };
    const Case cases[] = {
        {"the same melody in another key, mode and tempo", shanty, shantyInMinor, Heard::AsOne},
        {"one outline, a few details changed", shanty, whistle, Heard::AsNearCopies},
        {"a scale run is another melody", shanty, climb, Heard::Apart},
        {"one answer in two rhythms, however the openings differ", waltz, clock, Heard::AsNearCopies},
        {"answers that begin alike and part", chase, road, Heard::Apart},
    };
    for (const Case &c : cases) {
        const double distance = melodyDistance(c.a, c.b);
        switch (c.heard) {
        case Heard::AsOne:
            EXPECT_DOUBLE_EQ(distance, 0.0) << c.what;
            break;
        case Heard::AsNearCopies:
            EXPECT_LT(distance, closestMelodies) << c.what;
            break;
        case Heard::Apart:
            EXPECT_GT(distance, closestMelodies) << c.what;
            break;
        }
        EXPECT_DOUBLE_EQ(distance, melodyDistance(c.b, c.a)) << c.what << ", the other way round";
    }
}

TEST(MidigenMelodies, NoTwoPairsOfTheGameShareAMelody)
{
    const std::vector<Score> pairs = pairScores();
    ASSERT_EQ(pairs.size(), 36u);
    for (std::size_t a = 0; a < pairs.size(); ++a)
        for (std::size_t b = a + 1; b < pairs.size(); ++b)
            EXPECT_GE(melodyDistance(pairs[a], pairs[b]), closestMelodies)
                << "pairs " << pairs[a].number << " and " << pairs[b].number << " are near-copies: openings "
                << phraseDistance(pairs[a], pairs[b], Phrase::Opening) << " apart, answers "
                << phraseDistance(pairs[a], pairs[b], Phrase::Answer);
}

} // namespace
