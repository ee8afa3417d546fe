/*
 * Reads one score file into a Score, line by line: each line is split into tokens, and its first
 * word decides whether the line is a header statement, a section heading or a music line for a
 * part. The header must open with 'pair N' or 'tune N', and every header statement must come
 * before the first heading or music line, so the part list is fixed once music begins. Music lines
 * move one Cursor per part, which checks bars against the meter and appends Notes to the current
 * section. finish then checks the rules that need the whole file. The first mistake throws a
 * ScoreError naming its line and column.
 */
#include "score_parser.h"

#include "notation.h"

#include <algorithm>
#include <numeric>

namespace midigen {

namespace {

// The text points into the score text passed to parse and stays valid only as long as that text
// does.
struct Token {
    std::string_view text;
    // Counted from 1, as locationPrefix prints it.
    int column = 0;
};

// Words are split by blanks; '[', ']' and '|' stand alone even when written against a
// word. A word that begins with '#' starts a comment, so "F#4" stays a pitch.
std::vector<Token> tokenize(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // '\r' counts as a blank, so lines of a file with CRLF endings lose their carriage return.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '[' || c == ']' || c == '|') {
            tokens.push_back({line.substr(i, 1), int(i) + 1});
            ++i;
        } else {
            const std::size_t start = i;
            // A word ends at a blank or at a bracket or bar line, so "C4/4|D4" gives "C4/4", "|"
            // and "D4".
            while (i < line.size() && std::string_view(" \t\r[]|").find(line[i]) == std::string_view::npos)
                ++i;
            tokens.push_back({line.substr(start, i - start), int(start) + 1});
        }
    }
    return tokens;
}

std::string fraction(int ticks)
{
    // Reduces a tick count to a fraction of a whole note for messages: 1440 and 1920 share 480,
    // giving "3/4".
    const int divisor = std::gcd(ticks, ticksPerWhole);
    return std::to_string(ticks / divisor) + "/" + std::to_string(ticksPerWhole / divisor);
}

// Where a part stands while its music is read.
struct Cursor {
    // Ticks from the start of the current section; the part's PartMusic length is taken from it.
    int tick = 0;
    int sinceBar = 0;
    // False until the section's first bar line, so the pick-up before that line escapes the
    // full-bar check.
    bool barSeen = false;
    int lastLength = 0; // kept across sections: a note without a length repeats the one before
    // Zero until the part's first section copies the part's own velocity; a 'v' mark then replaces
    // it for every later note, across lines and sections.
    int velocity = 0;
};

// One Parser reads one file; its members carry state from line to line, and parse moves the score
// out, so it serves a single call.
class Parser {
public:
    explicit Parser(std::string fileName) : m_file(std::move(fileName)) {}

    Score parse(std::string_view text)
    {
        int lineNumber = 0;
        std::size_t start = 0;
        // '<=' lets a last line without a newline be read; a text ending in '\n' yields one more
        // empty line, which has no tokens and is skipped.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ++lineNumber;
            m_line = lineNumber;
            m_tokens = tokenize(text.substr(start, end - start));
            if (!m_tokens.empty())
                statement();
            start = end + 1;
        }
        finish();
        return std::move(m_score);
    }

private:
    SourcePos at(const Token &token) const { return {m_file, m_line, token.column}; }
    // Points one column past the last token, where a missing word was expected: after "tempo" at
    // column 1 this is column 6. It needs at least one token, and statement runs only on lines
    // that have one.
    SourcePos afterLast() const
    {
        const Token &last = m_tokens.back();
        return {m_file, m_line, last.column + int(last.text.size())};
    }
    [[noreturn]] void fail(const Token &token, const std::string &message) const { throw ScoreError(at(token), message); }

    // Reads the token at index as a number in low..high inclusive; leading zeros pass, so "0120"
    // is 120.
    int number(std::size_t index, const char *what, int low, int high) const
    {
        if (index >= m_tokens.size())
            throw ScoreError(afterLast(), std::string("expected ") + what);
        const Token &token = m_tokens[index];
        const auto value = notation::wholeNumber(token.text);
        if (!value)
            fail(token, std::string("expected ") + what + ", found '" + std::string(token.text) + "'");
        if (*value < low || *value > high)
            fail(token, std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high));
        return *value;
    }

    // count is how many tokens the statement uses; the first token beyond them is the one named.
    void expectEnd(std::size_t count) const
    {
        if (m_tokens.size() > count)
            fail(m_tokens[count], "unexpected '" + std::string(m_tokens[count].text) + "' at the end of the line");
    }

    void statement()
    {
        const Token &first = m_tokens.front();
        const std::string_view word = first.text;
        // This is checked first, so not even a heading or a music line can come before the
        // identity, and every later statement knows the kind.
        if (m_score.number < 0 && word != "pair" && word != "tune")
            fail(first, "a score begins with 'pair N' or 'tune N'");
        // Any word ending in ':' makes a music line whatever it spells, so "tempo:" names a part
        // called tempo; a lone ':' does not.
        if (word.size() > 1 && word.back() == ':')
            return musicLine();
        if (word == "opening" || word == "answer" || word == "cadence")
            return sectionHeading();
        // Headings and music lines are matched above, so once music has begun only header words
        // are refused here; this keeps the parts fixed while sections and cursors are sized to
        // them.
        if (m_musicStarted)
            fail(first, "'" + std::string(word) + "' belongs to the header, above the music");
        if (word == "pair" || word == "tune")
            return identity();
        if (word == "tempo")
            return tempo();
        if (word == "meter")
            return meter();
        if (word == "volume")
            return volume();
        if (word == "part")
            return part();
        fail(first, "unknown statement '" + std::string(word) + "' (a music line starts with a part name and ':')");
    }

    void identity()
    {
        const Token &first = m_tokens.front();
        if (m_score.number >= 0)
            fail(first, "a score names its pair or tune only once");
        m_score.kind = first.text == "pair" ? Score::Kind::Pair : Score::Kind::EventTune;
        m_score.number = number(1, "a tune number", 0, 999);
        m_score.numberAt = at(m_tokens[1]);
        expectEnd(2);
    }

    void tempo()
    {
        if (m_score.tempoAt.line != 0)
            fail(m_tokens.front(), "the tempo is already set on line " + std::to_string(m_score.tempoAt.line));
        m_score.tempoAt = at(m_tokens.front());
        // Reading the kind here relies on the identity line having come first.
        if (m_score.kind == Score::Kind::EventTune) {
            m_score.tempo = number(1, "a tempo in quarter notes per minute", 20, 400);
            expectEnd(2);
            return;
        }
        // A pair plays at three speeds: the tile phrases short and long, and the match tune.
        struct Slot {
            std::string_view key;
            int *value;
        };
        const Slot slots[] = {{"short", &m_score.pairTempos.shortPhrases},
                              {"long", &m_score.pairTempos.longPhrases},
                              {"whole", &m_score.pairTempos.whole}};
        // The keys must come in the order short, long, whole, each followed by its number: "tempo
        // short 90 long 80 whole 120" leaves i at 7, the token count.
        std::size_t i = 1;
        for (const Slot &slot : slots) {
            if (i >= m_tokens.size() || m_tokens[i].text != slot.key)
                throw ScoreError(i < m_tokens.size() ? at(m_tokens[i]) : afterLast(),
                                 "a pair's tempo line reads 'tempo short N long N whole N'");
            *slot.value = number(i + 1, "a tempo in quarter notes per minute", 20, 400);
            i += 2;
        }
        expectEnd(i);
    }

    void meter()
    {
        if (m_tokens.size() < 2)
            throw ScoreError(afterLast(), "expected a meter such as 3/4");
        const Token &token = m_tokens[1];
        const auto slash = token.text.find('/');
        const auto beats = notation::wholeNumber(token.text.substr(0, slash));
        // Without a '/' there is no unit, so "3" alone is refused.
        const auto unit = slash == std::string_view::npos ? std::nullopt : notation::wholeNumber(token.text.substr(slash + 1));
        if (!beats || !unit || *beats < 1 || *beats > 32
            || (*unit != 1 && *unit != 2 && *unit != 4 && *unit != 8 && *unit != 16))
            fail(token, "expected a meter such as 3/4 or 6/8, found '" + std::string(token.text) + "'");
        // With 6/8 a bar holds 6 * 1920 / 8 = 1440 ticks.
        m_score.meter = Meter{*beats, *unit};
        expectEnd(2);
    }

    void volume()
    {
        if (m_score.volumeAt.line != 0)
            fail(m_tokens.front(), "the volume is already set on line " + std::to_string(m_score.volumeAt.line));
        m_score.volumeAt = at(m_tokens.front());
        m_score.volume = number(1, "a volume", 1, 127);
        expectEnd(2);
    }

    void part()
    {
        if (m_tokens.size() < 2)
            throw ScoreError(afterLast(), "expected a part name");
        const Token &nameToken = m_tokens[1];
        const std::string name(nameToken.text);
        const bool wellFormed = !name.empty() && name[0] >= 'a' && name[0] <= 'z'
            && std::all_of(name.begin(), name.end(),
                           [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
        if (!wellFormed)
            fail(nameToken, "a part name is written in lower-case letters, digits and '_'");
        if (partIndex(name) >= 0)
            fail(nameToken, "part '" + name + "' is declared twice");
        Part part;
        part.name = name;
        part.declaredAt = at(nameToken);
        bool instrumentGiven = false;
        // Settings start at token 2, so 0 can stand for "not given".
        std::size_t raisedAt = 0; // the token of short_octaves_up, if given
        std::size_t i = 2;
        // Settings may come in any order; a setting given twice keeps its last value.
        while (i < m_tokens.size()) {
            const std::string_view key = m_tokens[i].text;
            if (key == "program") {
                part.program = number(i + 1, "a General MIDI program", 1, 128);
                instrumentGiven = true;
                i += 2;
            } else if (key == "drums") {
                part.drums = true;
                instrumentGiven = true;
                ++i;
            } else if (key == "velocity") {
                part.velocity = number(i + 1, "a velocity", 1, 127);
                i += 2;
            } else if (key == "gate") {
                part.gatePercent = number(i + 1, "a gate in percent", 1, 100);
                i += 2;
            } else if (key == "backing") {
                part.backing = true;
                ++i;
            } else if (key == "short_octaves_up") {
                part.shortOctavesUp = number(i + 1, "a number of octaves", 1, 3);
                raisedAt = i;
                i += 2;
            } else {
                fail(m_tokens[i], "unknown part setting '" + std::string(key)
                                      + "' (program N, drums, velocity N, gate N, backing, short_octaves_up N)");
            }
        }
        if (!instrumentGiven)
            throw ScoreError(afterLast(), "part '" + name + "' needs 'program N' or 'drums'");
        // These checks wait until the whole line has been read, because 'drums' or 'backing' may
        // come after short_octaves_up.
        if (raisedAt != 0) {
            if (m_score.kind != Score::Kind::Pair)
                fail(m_tokens[raisedAt], "only a pair has short phrases to raise a part in");
            if (part.drums)
                fail(m_tokens[raisedAt], "a drum part has no octaves");
            if (part.backing)
                fail(m_tokens[raisedAt], "a backing part does not play in the short phrases");
        }
        // Drum parts are not counted, so the sixteenth pitched part is refused while drum parts
        // can still be added.
        const int pitched = int(std::count_if(m_score.parts.begin(), m_score.parts.end(),
                                              [](const Part &p) { return !p.drums; }));
        if (!part.drums && pitched == 15)
            fail(nameToken, "a tune has room for 15 pitched parts");
        m_score.parts.push_back(part);
    }

    void sectionHeading()
    {
        const Token &first = m_tokens.front();
        if (m_score.kind != Score::Kind::Pair)
            fail(first, "only a pair's score is split into 'opening', 'answer' and 'cadence'");
        expectEnd(1);
        struct Order {
            std::string_view name;
            const char *rule;
        };
        const Order order[] = {{"opening", "the opening comes first, once"},
                               {"answer", "the answer follows the opening, once"},
                               {"cadence", "the cadence follows the answer, once"}};
        // statement sends only these three words here, so find_if always finds one and place is 0,
        // 1 or 2.
        const std::size_t place = std::size_t(
            std::find_if(std::begin(order), std::end(order), [&](const Order &o) { return o.name == first.text; })
            - std::begin(order));
        // The heading's place must equal the number of sections so far: a repeat or a skipped
        // section fails with that section's rule, as "cadence" does after the opening alone (1 is
        // not 2).
        if (m_score.sections.size() != place)
            fail(first, order[place].rule);
        beginSection(std::string(first.text));
    }

    void beginSection(std::string name)
    {
        m_musicStarted = true;
        m_score.sections.push_back({std::move(name), std::vector<PartMusic>(m_score.parts.size())});
        // The part list is fixed once music starts, so this grows the cursors only at the first
        // section.
        m_cursors.resize(m_score.parts.size());
        for (std::size_t p = 0; p < m_cursors.size(); ++p) {
            m_cursors[p].tick = 0;
            m_cursors[p].sinceBar = 0;
            m_cursors[p].barSeen = false;
            // Tick and bar state restart with each section, but lastLength and velocity carry over
            // from the section before.
            if (m_cursors[p].velocity == 0)
                m_cursors[p].velocity = m_score.parts[p].velocity;
        }
    }

    int partIndex(std::string_view name) const
    {
        for (std::size_t i = 0; i < m_score.parts.size(); ++i)
            if (m_score.parts[i].name == name)
                return int(i);
        return -1;
    }

    void musicLine()
    {
        const Token &first = m_tokens.front();
        // An event tune has no headings: its first music line opens one unnamed section.
        if (m_score.sections.empty()) {
            if (m_score.kind == Score::Kind::Pair)
                fail(first, "a pair's music goes under 'opening', 'answer' or 'cadence'");
            beginSection("");
        }
        const std::string_view name = first.text.substr(0, first.text.size() - 1);
        const int p = partIndex(name);
        if (p < 0)
            fail(first, "no part named '" + std::string(name) + "' is declared");
        const Part &part = m_score.parts[p];
        Cursor &cursor = m_cursors[p];
        PartMusic &music = m_score.sections.back().parts[p];

        std::size_t i = 1;
        while (i < m_tokens.size()) {
            const Token &token = m_tokens[i];
            // A token is a bar line, a chord, a velocity mark ('v' followed by a digit, so
            // "vibraslap" reaches single as a drum) or a note or rest; chord returns the index
            // after its ']' and length.
            if (token.text == "|") {
                barLine(token, cursor);
                ++i;
            } else if (token.text == "[") {
                i = chord(i, part, cursor, music);
            } else if (token.text == "]") {
                fail(token, "']' without a '[' before it");
            } else if (token.text.size() > 1 && token.text[0] == 'v' && token.text[1] >= '0' && token.text[1] <= '9') {
                cursor.velocity = velocityMark(token);
                ++i;
            } else {
                single(token, part, cursor, music);
                ++i;
            }
        }
        // The cursor outlives the line, so a part written over several lines of one section ends
        // up with its total length.
        music.lengthTicks = cursor.tick;
    }

    int velocityMark(const Token &token) const
    {
        const auto value = notation::wholeNumber(token.text.substr(1));
        if (!value || *value < 1 || *value > 127)
            fail(token, "a velocity mark is 'v' and a number 1..127, such as v90");
        return *value;
    }

    std::string meterText() const { return std::to_string(m_score.meter->beats) + "/" + std::to_string(m_score.meter->unit); }

    // The bars between two bar lines must be full; the first (a pick-up) and the last may
    // be short. Bar lines with no music between them count as one, so that a line may end
    // with '|' and the next begin with it.
    void barLine(const Token &token, Cursor &cursor)
    {
        // A second bar line with nothing after the first counts as the same bar line.
        if (cursor.barSeen && cursor.sinceBar == 0)
            return;
        // Skipped before the first bar line, so the pick-up may be short; in 4/4 a bar of 1440
        // ticks reports "this bar holds 3/4 but the meter is 4/4".
        if (m_score.meter && cursor.barSeen && cursor.sinceBar != m_score.meter->ticksPerBar())
            fail(token, "this bar holds " + fraction(cursor.sinceBar) + " but the meter is " + meterText());
        cursor.barSeen = true;
        cursor.sinceBar = 0;
    }

    // Reads "/length" if the word has one; otherwise the part's last length.
    int length(const Token &token, std::string_view lengthText, Cursor &cursor, const std::string &partName)
    {
        if (lengthText.empty()) {
            // lastLength survives lines and sections, so only the part's very first note must
            // carry a length.
            if (cursor.lastLength == 0)
                fail(token, "the first note of part '" + partName + "' needs a length, such as /4");
            return cursor.lastLength;
        }
        // lengthText still begins with '/'; a bare "C4/" leaves an empty length, which is refused.
        const auto ticks = notation::ticksOfLength(lengthText.substr(1));
        if (!ticks)
            fail(token, "'" + std::string(lengthText) + "' is no length (use /1 /2 /4 /8 /16 /32, dots, t, +)");
        cursor.lastLength = *ticks;
        return *ticks;
    }

    int keyOf(const Token &token, std::string_view name, const Part &part) const
    {
        const auto key = part.drums ? notation::keyOfDrum(name) : notation::keyOfPitch(name);
        if (!key)
            fail(token, part.drums ? "'" + std::string(name) + "' is no drum name (see README.md)"
                                   : "'" + std::string(name) + "' is no pitch (such as C4, F#5, Bb3)");
        return *key;
    }

    // No bar may hold more than the meter, not even the pick-up or the last bar, which no
    // bar line closes; the note that overflows it is the one to point at.
    void play(const Token &token, std::vector<int> keys, int ticks, Cursor &cursor, PartMusic &music)
    {
        // In 3/4 (1440 ticks), a quarter note 1200 ticks into the bar would reach 1680 and is
        // refused; without a meter nothing is checked.
        if (m_score.meter && cursor.sinceBar + ticks > m_score.meter->ticksPerBar()) {
            const char *what = keys.empty() ? "rest" : keys.size() > 1 ? "chord" : "note";
            fail(token, std::string("this ") + what + " runs past the end of the bar; the meter is " + meterText());
        }
        // A rest has no keys, so it only moves the cursor.
        if (!keys.empty())
            music.notes.push_back({cursor.tick, ticks, std::move(keys), cursor.velocity});
        cursor.tick += ticks;
        cursor.sinceBar += ticks;
    }

    void single(const Token &token, const Part &part, Cursor &cursor, PartMusic &music)
    {
        // Splits at the first '/': "C4/8." gives head "C4" and length "/8."; with no '/', slash is
        // the size and the length is empty.
        const auto slash = std::min(token.text.find('/'), token.text.size());
        const std::string_view head = token.text.substr(0, slash);
        const std::string_view lengthText = token.text.substr(slash);
        if (head.empty())
            fail(token, "a length needs a note or rest before it");
        const int ticks = length(token, lengthText, cursor, part.name);
        if (head == "r")
            return play(token, {}, ticks, cursor, music);
        play(token, {keyOf(token, head, part)}, ticks, cursor, music);
    }

    std::size_t chord(std::size_t i, const Part &part, Cursor &cursor, PartMusic &music)
    {
        const Token &open = m_tokens[i++];
        std::vector<int> keys;
        while (i < m_tokens.size() && m_tokens[i].text != "]") {
            const Token &token = m_tokens[i++];
            // A length inside the brackets is refused; "[C4 E4]/2" becomes the tokens '[', C4, E4,
            // ']' and "/2", so the length is its own token after ']'.
            if (token.text.find('/') != std::string_view::npos)
                fail(token, "a chord's notes share one length, written after the ']'");
            const int k = keyOf(token, token.text, part);
            // Duplicates are found by key, so "C#4" and "Db4" (both 61) clash.
            if (std::find(keys.begin(), keys.end(), k) != keys.end())
                fail(token, "'" + std::string(token.text) + "' is already in this chord");
            keys.push_back(k);
        }
        if (i >= m_tokens.size())
            fail(open, "this chord has no closing ']'");
        if (keys.empty())
            fail(open, "an empty chord");
        const Token &close = m_tokens[i++];
        std::string_view lengthText;
        // Only a token starting with '/' right after ']' is the chord's length; otherwise the last
        // length repeats, and a missing first length is reported at ']'.
        if (i < m_tokens.size() && !m_tokens[i].text.empty() && m_tokens[i].text[0] == '/')
            lengthText = m_tokens[i++].text;
        play(open, std::move(keys), length(close, lengthText, cursor, part.name), cursor, music);
        return i;
    }

    void finish()
    {
        if (m_score.number < 0)
            throw ScoreError({m_file, 1, 1}, "a score begins with 'pair N' or 'tune N'");
        const SourcePos &where = m_score.numberAt;
        if (m_score.tempoAt.line == 0)
            throw ScoreError(where, "the score has no tempo line");
        if (m_score.parts.empty())
            throw ScoreError(where, "the score declares no part");
        if (m_score.kind == Score::Kind::Pair && m_score.sections.size() != 3) {
            const char *missing[] = {"the pair has no opening", "the pair has no answer", "the pair has no cadence"};
            // sectionHeading never allows a fourth section, so the count here is 0, 1 or 2, and it
            // picks the first missing section.
            throw ScoreError(where, missing[m_score.sections.size()]);
        }
        if (m_score.sections.empty())
            throw ScoreError(where, "the tune has no music");
        // Each declared part needs a note in some section; a part with only rests fails.
        for (std::size_t p = 0; p < m_score.parts.size(); ++p) {
            const bool plays = std::any_of(m_score.sections.begin(), m_score.sections.end(),
                                           [p](const Section &s) { return !s.parts[p].notes.empty(); });
            if (!plays)
                throw ScoreError(m_score.parts[p].declaredAt, "part '" + m_score.parts[p].name + "' never plays");
        }
        if (m_score.kind != Score::Kind::Pair)
            return;
        // The opening and the answer are also short phrases; the cadence plays only in
        // the match tune, with every part.
        for (const Section *section : {&m_score.sections[0], &m_score.sections[1]}) {
            bool heard = false;
            for (std::size_t p = 0; p < m_score.parts.size(); ++p) {
                const Part &part = m_score.parts[p];
                // Backing parts are left out of the short phrases, so each of these sections needs
                // a note in some other part.
                heard = heard || (!part.backing && !section->parts[p].notes.empty());
                for (const Note &note : section->parts[p].notes)
                    if (*std::max_element(note.keys.begin(), note.keys.end()) + 12 * part.shortOctavesUp > 127)
                        throw ScoreError(part.declaredAt, "part '" + part.name + "' would rise above G9 in the short "
                                                          + section->name);
            }
            if (!heard)
                throw ScoreError(where, "the " + section->name + " has no note outside the backing parts, "
                                        "so its short phrase would be silent");
        }
    }

    std::string m_file;
    Score m_score;
    int m_line = 0;
    // Only the current line's tokens; they are replaced on each line.
    std::vector<Token> m_tokens;
    bool m_musicStarted = false;
    // One per part, in Score::parts order, kept across sections.
    std::vector<Cursor> m_cursors;
};

} // namespace

Score parseScore(const std::string &fileName, std::string_view text)
{
    // A new Parser for each file, so no state passes from one score to the next.
    return Parser(fileName).parse(text);
}

} // namespace midigen
