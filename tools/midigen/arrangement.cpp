#include "arrangement.h"

#include <algorithm>
#include <cstdio>

namespace midigen {

namespace {

// The board opens again 1.82 s after a tile is turned and the next tile's phrase cuts
// off the one before, so a short phrase has to be over by then.
constexpr double shortPhraseLimitSeconds = 1.8;

std::vector<int> channelsOf(const Score &score)
{
    std::vector<int> channels;
    int next = 0;
    for (const Part &part : score.parts) {
        if (part.drums) {
            channels.push_back(percussionChannel);
            continue;
        }
        if (next == percussionChannel)
            ++next;
        channels.push_back(next++);
    }
    return channels;
}

int sectionLength(const Score &score, const Section &section, bool withBacking)
{
    int length = 0;
    for (std::size_t p = 0; p < score.parts.size(); ++p)
        if (withBacking || !score.parts[p].backing)
            length = std::max(length, section.parts[p].lengthTicks);
    return length;
}

// Lays the chosen sections end to end; a section lasts as long as its longest chosen part.
Tune build(const Score &score, std::string fileName, int tempo, const std::vector<const Section *> &sections,
           bool withBacking)
{
    Tune tune;
    tune.fileName = std::move(fileName);
    tune.tempo = tempo;
    tune.meter = score.meter;
    tune.volume = score.volume;
    std::vector<int> sectionStarts;
    for (const Section *section : sections) {
        sectionStarts.push_back(tune.lengthTicks);
        tune.lengthTicks += sectionLength(score, *section, withBacking);
    }
    const std::vector<int> channels = channelsOf(score);
    for (std::size_t p = 0; p < score.parts.size(); ++p) {
        const Part &part = score.parts[p];
        if (part.backing && !withBacking)
            continue;
        Track track{part.name, channels[p], part.program, {}};
        // The short phrases leave the backing out and may play a part higher: a ringing
        // instrument's tail is shorter up there, so its phrase is over before the next tile's.
        const int raise = withBacking ? 0 : 12 * part.shortOctavesUp;
        for (std::size_t s = 0; s < sections.size(); ++s) {
            for (Note note : sections[s]->parts[p].notes) {
                note.startTick += sectionStarts[s];
                note.lengthTicks = std::max(1, note.lengthTicks * part.gatePercent / 100);
                for (int &key : note.keys)
                    key += raise;
                track.notes.push_back(std::move(note));
            }
        }
        if (!track.notes.empty())
            tune.tracks.push_back(std::move(track));
    }
    return tune;
}

void checkShortPhrase(const Score &score, const Tune &tune, const char *phrase)
{
    if (tune.seconds() <= shortPhraseLimitSeconds)
        return;
    char message[200];
    std::snprintf(message, sizeof message,
                  "the short %s lasts %.2f s at tempo %d; a tile's phrase must be over within %.1f s",
                  phrase, tune.seconds(), tune.tempo, shortPhraseLimitSeconds);
    throw ScoreError(score.tempoAt, message);
}

} // namespace

std::vector<Tune> arrange(const Score &score)
{
    const std::string number = std::to_string(score.number);
    if (score.kind == Score::Kind::EventTune)
        return {build(score, number + ".MID", score.tempo, {&score.sections[0]}, true)};

    const Section *opening = &score.sections[0];
    const Section *answer = &score.sections[1];
    const Section *cadence = &score.sections[2];
    const Tempos &tempos = score.pairTempos;
    std::vector<Tune> tunes = {
        build(score, number + ".MID", tempos.whole, {opening, answer, cadence}, true),
        build(score, number + "A.MID", tempos.longPhrases, {opening}, true),
        build(score, number + "B.MID", tempos.longPhrases, {answer}, true),
        build(score, number + "C.MID", tempos.shortPhrases, {opening}, false),
        build(score, number + "D.MID", tempos.shortPhrases, {answer}, false),
    };
    checkShortPhrase(score, tunes[3], "opening");
    checkShortPhrase(score, tunes[4], "answer");
    return tunes;
}

} // namespace midigen
