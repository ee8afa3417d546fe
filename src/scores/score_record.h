// The score file's record: the three score tables, one entry per skill level,
// in 141 bytes. Texts are one byte a character, blank padded; numbers are
// 16-bit little-endian. There is no header, version or checksum.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

class QIODevice;

struct ScoreRecord {
    static constexpr int Length = 141;
    static constexpr int NameWidth = 12;
    static constexpr int ReservedWidth = 7;
    static constexpr int TrailerWidth = 8;
    static constexpr int Levels = 3;

    // Indexed by skill level - 1.
    using Names = std::array<QString, Levels>;
    using Scores = std::array<std::int16_t, Levels>;

    QByteArray Reserved;   // the first 7 bytes, carried as they are
    Names FameNames, ShameNames, TimeNames;
    Scores FameScores{}, ShameScores{}, BestTimes{};
    QByteArray Trailer;    // the last 8 bytes, carried as they are

    // The Expert Hall of Fame score also marks the record as written by the
    // game: a record whose mark is below 2 is not taken at all.
    static constexpr int MarkLevel = Levels - 1;
    bool valid() const { return FameScores[MarkLevel] >= 2; }
};

// Writes the record's 141 bytes. Names longer than 12 characters are cut, and
// the carried bytes are blank padded or cut to their width. False when the
// device takes fewer bytes.
bool writeScoreRecord(QIODevice &device, const ScoreRecord &record);

// Reads a record of up to 141 bytes. In a record cut short, each name and
// score its bytes do not hold whole is taken from missing (the game hands in
// its default tables, so that no missing best time reads as an unbeatable 0),
// and the carried bytes it lacks are blanks. The validity mark alone is read
// from the bytes there are, a missing byte reading as zero.
ScoreRecord readScoreRecord(QIODevice &device, const ScoreRecord &missing);
