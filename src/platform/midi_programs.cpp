/*
 * Scans a Standard MIDI File's chunks for the instruments it selects, without playing it.
 * instrumentsUsed walks the chunks by their four-byte id and length, and hands each MTrk chunk to
 * readTrack with a bounded Reader. readTrack folds program changes, bank selects and sounding
 * notes into sixteen per-channel records shared across all tracks. The records are then turned
 * into bank, program and drum entries. Reading stops quietly at bytes that run out or make no
 * sense.
 */
#include "midi_programs.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr int DrumChannel = 9;
constexpr int DrumBank = 128;
constexpr int BankSelect = 0;

class Reader {
public:
    Reader(const QByteArray &bytes, qsizetype from, qsizetype to) : data(bytes), at(from), end(to) {}
    bool atEnd() const { return at >= end; }
    bool has(qsizetype count) const { return at + count <= end; }
    // Returns -1 past the end rather than failing, and callers check for it.
    int byte() { return has(1) ? uint8_t(data[at++]) : -1; }
    uint32_t number(int bytes)
    {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | uint32_t(byte() & 0xFF);
        return value;
    }
    // A variable-length quantity; -1 when the bytes run out.
    long variable()
    {
        long value = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = byte();
            if (b < 0)
                return -1;
            // Seven bits per byte, with the high bit set while more follow: 0x81 0x00 gives 128.
            value = (value << 7) | (b & 0x7F);
            if (b < 0x80)
                return value;
        }
        return -1;
    }
    void skip(long count) { at = count < 0 || !has(count) ? end : at + count; }
    qsizetype position() const { return at; }

private:
    const QByteArray &data;
    qsizetype at, end;
};

struct Channel {
    // Bank 0 is there from the start, so a program change on a channel that never selects a bank
    // counts with bank 0.
    std::set<int> banks{0};
    std::set<int> programs;
    bool soundsNotes = false;
};

// Reads one track's channel messages into the channels' banks and programs.
void readTrack(Reader track, std::array<Channel, 16> &channels)
{
    int status = 0;
    while (!track.atEnd()) {
        if (track.variable() < 0)
            return;
        int first = track.byte();
        if (first < 0)
            return;
        if (first == 0xFF) {
            // Meta event: its type byte, then a length and that many bytes.
            track.byte();
            track.skip(track.variable());
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            track.skip(track.variable());
            continue;
        }
        if (first >= 0x80) {
            status = first;
            first = track.byte();
        } else if (status == 0) {
            return;   // running status with nothing to run on
        }
        const int kind = status & 0xF0;
        Channel &channel = channels[status & 0x0F];
        // Program change and channel pressure carry one data byte; the other kinds read two.
        const int second = kind == 0xC0 || kind == 0xD0 ? 0 : track.byte();
        if (first < 0 || second < 0)
            return;
        if (kind == 0xC0)
            channel.programs.insert(first);
        else if (kind == 0x90 && second > 0)
            channel.soundsNotes = true;
        else if (kind == 0xB0 && first == BankSelect)
            channel.banks.insert(second);
    }
}

} // namespace

std::set<MidiProgram> instrumentsUsed(const QByteArray &midiFile)
{
    std::array<Channel, 16> channels;
    Reader file(midiFile, 0, midiFile.size());
    while (file.has(8)) {
        const QByteArray id = midiFile.mid(file.position(), 4);
        file.skip(4);
        const long length = long(file.number(4));
        const qsizetype end = std::min(file.position() + qsizetype(length), midiFile.size());
        if (id == "MTrk")
            readTrack(Reader(midiFile, file.position(), end), channels);
        file.skip(end - file.position());
    }
    std::set<MidiProgram> used;
    for (int c = 0; c < 16; ++c) {
        // Whether a note comes before the first program change is not worth
        // following across tracks: the first instrument counts either way.
        if (channels[c].soundsNotes)
            used.insert(c == DrumChannel ? MidiProgram{DrumBank, 0, true} : MidiProgram{0, 0, false});
        for (int program : channels[c].programs) {
            if (c == DrumChannel)
                used.insert({DrumBank, program, true});
            else
                for (int bank : channels[c].banks)
                    used.insert({bank, program, false});
        }
    }
    return used;
}

} // namespace platform
