// A tiny Standard MIDI File built by hand: one note of a given length.
#pragma once

#include <QByteArray>

inline QByteArray oneNoteMidi(int quarterNotes, int program = 0)
{
    const int ticks = 480 * quarterNotes;
    QByteArray track;
    auto put = [&](std::initializer_list<int> bytes) { for (int b : bytes) track.append(char(b)); };
    put({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});   // 120 beats a minute
    put({0x00, 0xC0, program});
    put({0x00, 0x90, 60, 100});
    // Delta time as a variable-length number.
    QByteArray delta;
    int value = ticks;
    delta.prepend(char(value & 0x7F));
    while ((value >>= 7) > 0)
        delta.prepend(char((value & 0x7F) | 0x80));
    track.append(delta);
    put({0x80, 60, 0});
    put({0x00, 0xFF, 0x2F, 0x00});
    QByteArray file("MThd");
    for (int b : {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0})
        file.append(char(b));
    file.append("MTrk");
    const int n = int(track.size());
    for (int shift : {24, 16, 8, 0})
        file.append(char((n >> shift) & 0xFF));
    return file + track;
}
