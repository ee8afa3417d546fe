// Tiny Standard MIDI Files built by hand.
#pragma once

#include <QByteArray>
#include <initializer_list>

// A format 0 file of one track holding the given events, 480 ticks a beat.
inline QByteArray midiFileWithTrack(const QByteArray &track)
{
    QByteArray file("MThd");
    for (int b : {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0})
        file.append(char(b));
    file.append("MTrk");
    const int n = int(track.size());
    for (int shift : {24, 16, 8, 0})
        file.append(char((n >> shift) & 0xFF));
    return file + track;
}

inline QByteArray midiBytes(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (int b : bytes)
        out.append(char(b));
    return out;
}

// One note of a given length on a given program.
inline QByteArray oneNoteMidi(int quarterNotes, int program = 0)
{
    const int ticks = 480 * quarterNotes;
    QByteArray track = midiBytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});   // 120 beats a minute
    track += midiBytes({0x00, 0xC0, program});
    track += midiBytes({0x00, 0x90, 60, 100});
    // Delta time as a variable-length number.
    QByteArray delta;
    int value = ticks;
    delta.prepend(char(value & 0x7F));
    while ((value >>= 7) > 0)
        delta.prepend(char((value & 0x7F) | 0x80));
    track += delta;
    track += midiBytes({0x80, 60, 0});
    track += midiBytes({0x00, 0xFF, 0x2F, 0x00});
    return midiFileWithTrack(track);
}
