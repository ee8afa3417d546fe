#include "smf_writer.h"

#include <algorithm>
#include <bit>
#include <string>

namespace midigen {

namespace {

struct Event {
    int tick = 0;
    int order = 0; // at one tick: notes end (0) before new ones start (1)
    std::vector<std::uint8_t> bytes;
};

void appendVariableLength(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7f;
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

class Chunk {
public:
    explicit Chunk(const char (&id)[5]) : m_bytes(id, id + 4) {}

    void u16(int value)
    {
        m_bytes.push_back(std::uint8_t(value >> 8));
        m_bytes.push_back(std::uint8_t(value));
    }

    void variableLength(std::uint32_t value) { appendVariableLength(m_bytes, value); }

    void bytes(const std::vector<std::uint8_t> &data) { m_bytes.insert(m_bytes.end(), data.begin(), data.end()); }

    void appendTo(std::vector<std::uint8_t> &file) const
    {
        const std::uint32_t size = std::uint32_t(m_bytes.size() - 4);
        file.insert(file.end(), m_bytes.begin(), m_bytes.begin() + 4);
        for (int shift = 24; shift >= 0; shift -= 8)
            file.push_back(std::uint8_t(size >> shift));
        file.insert(file.end(), m_bytes.begin() + 4, m_bytes.end());
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

std::vector<std::uint8_t> meta(std::uint8_t type, const std::vector<std::uint8_t> &data)
{
    std::vector<std::uint8_t> bytes = {0xff, type};
    appendVariableLength(bytes, std::uint32_t(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<std::uint8_t> textOf(const std::string &text) { return {text.begin(), text.end()}; }

Chunk trackChunk(std::vector<Event> events, int endTick)
{
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    events.push_back({endTick, 2, meta(0x2f, {})});
    Chunk chunk("MTrk");
    int now = 0;
    for (const Event &event : events) {
        chunk.variableLength(std::uint32_t(event.tick - now));
        chunk.bytes(event.bytes);
        now = event.tick;
    }
    return chunk;
}

Chunk tempoTrack(const Tune &tune)
{
    std::vector<Event> events;
    events.push_back({0, 0, meta(0x03, textOf(tune.fileName))});
    if (tune.meter) {
        const std::uint8_t unitPower = std::uint8_t(std::countr_zero(unsigned(tune.meter->unit)));
        events.push_back({0, 0, meta(0x58, {std::uint8_t(tune.meter->beats), unitPower, 24, 8})});
    }
    const std::uint32_t microsPerQuarter = std::uint32_t(60'000'000 / tune.tempo);
    events.push_back({0, 0, meta(0x51, {std::uint8_t(microsPerQuarter >> 16), std::uint8_t(microsPerQuarter >> 8),
                                        std::uint8_t(microsPerQuarter)})});
    return trackChunk(std::move(events), tune.lengthTicks);
}

// Controller numbers of General MIDI.
constexpr std::uint8_t channelVolume = 7;
constexpr std::uint8_t reverbSend = 91;
constexpr std::uint8_t chorusSend = 93;
constexpr std::uint8_t dataEntry = 6;
constexpr std::uint8_t dataEntryFine = 38;
constexpr std::uint8_t nrpnFine = 98;
constexpr std::uint8_t nrpn = 99;

// A SoundFont synthesizer adds an instrument's own reverb and chorus sends to what the
// controllers ask for, and some leads send everything to the chorus, so controller 93
// alone cannot keep them dry. The SoundFont NRPNs (99 = 120, then the generator's
// number in 98) move a generator by a value around 8192; 8192 - 1000 takes the full
// 100 % of a send away. Other synthesizers ignore these NRPNs.
constexpr std::uint8_t soundFontNrpn = 120;
constexpr std::uint8_t chorusSendGenerator = 15;
constexpr std::uint8_t reverbSendGenerator = 16;
constexpr int wholeSendAway = 8192 - 1000;
constexpr std::uint8_t nrpnNull = 127;

Chunk partTrack(const Track &track, int volume, int endTick)
{
    const std::uint8_t channel = std::uint8_t(track.channel);
    std::vector<Event> events;
    const auto control = [&](std::uint8_t controller, int value) {
        events.push_back({0, 0, {std::uint8_t(0xb0 | channel), controller, std::uint8_t(value)}});
    };
    events.push_back({0, 0, meta(0x03, textOf(track.name))});
    if (track.channel != percussionChannel)
        events.push_back({0, 0, {std::uint8_t(0xc0 | channel), std::uint8_t(track.program - 1)}});
    // Every track states its volume and keeps its sound dry, so that a tune sounds as
    // loud as it was balanced, whatever the tune before it left on the channel and
    // whether or not the synthesizer has its reverb and chorus switched on.
    control(channelVolume, volume);
    control(reverbSend, 0);
    control(chorusSend, 0);
    for (const std::uint8_t generator : {chorusSendGenerator, reverbSendGenerator}) {
        control(nrpn, soundFontNrpn);
        control(nrpnFine, generator);
        control(dataEntryFine, wholeSendAway & 0x7f); // the fine part first: the coarse one applies both
        control(dataEntry, wholeSendAway >> 7);
    }
    control(nrpn, nrpnNull);
    control(nrpnFine, nrpnNull);
    for (const Note &note : track.notes) {
        for (int key : note.keys) {
            events.push_back({note.startTick, 1,
                              {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(note.velocity)}});
            events.push_back({note.startTick + note.lengthTicks, 0, {std::uint8_t(0x80 | channel), std::uint8_t(key), 64}});
        }
    }
    return trackChunk(std::move(events), endTick);
}

} // namespace

std::vector<std::uint8_t> standardMidiFile(const Tune &tune)
{
    Chunk header("MThd");
    header.u16(1);
    header.u16(int(tune.tracks.size()) + 1);
    header.u16(ticksPerQuarter);
    std::vector<std::uint8_t> file;
    header.appendTo(file);
    tempoTrack(tune).appendTo(file);
    for (const Track &track : tune.tracks)
        partTrack(track, tune.volume, tune.lengthTicks).appendTo(file);
    return file;
}

} // namespace midigen
