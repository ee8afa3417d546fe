/*
 * Converts a ScoreRecord to and from its 141-byte layout. Writing fills a blank buffer field by
 * field at fixed offsets. Reading takes each field only where the bytes read hold it whole and
 * otherwise keeps the caller's value. Names pass through the code page helpers, 12 bytes each;
 * scores are 16-bit little-endian.
 */
#include "score_record.h"

#include "platform/code_page.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// Where the fields lie. The number fields stand in two groups, and the best
// times come before their names while the other tables put the names first.
namespace Offset {
// Each field starts where the one before ends: FameNames at 7 plus three 12-byte names gives
// FameScores at 43, and Trailer at 133 plus 8 gives Length 141.
constexpr int Reserved = 0, FameNames = 7, FameScores = 43, ShameNames = 49, ShameScores = 85, BestTimes = 91,
              TimeNames = 97, Trailer = 133;
// The mark is the expert fame score: 43 + 2 * 2 = 47, bytes 47 and 48.
constexpr int Mark = FameScores + 2 * ScoreRecord::MarkLevel;
}

// Cut to width, then blanks appended: "ab" at width 4 gives "ab  ".
QByteArray padded(const QByteArray &bytes, int width) { return bytes.left(width).leftJustified(width, ' '); }

void putNames(QByteArray &bytes, int offset, const ScoreRecord::Names &names)
{
    for (int i = 0; i < ScoreRecord::Levels; ++i)
        bytes.replace(offset + i * ScoreRecord::NameWidth, ScoreRecord::NameWidth,
                      platform::toCodePage(names[i], ScoreRecord::NameWidth));
}

void putScores(QByteArray &bytes, int offset, const ScoreRecord::Scores &scores)
{
    for (int i = 0; i < ScoreRecord::Levels; ++i)
        qToLittleEndian<std::int16_t>(scores[i], bytes.data() + offset + 2 * i);
}

// The fields the bytes read hold whole; the others are taken from missing.
ScoreRecord::Names namesAt(const QByteArray &read, int offset, const ScoreRecord::Names &missing)
{
    ScoreRecord::Names names = missing;
    for (int i = 0; i < ScoreRecord::Levels; ++i) {
        const int start = offset + i * ScoreRecord::NameWidth;
        // A name counts only if all 12 bytes are there: with 60 bytes read, shame name 1 at 49
        // would end at 61, so it keeps its missing value.
        if (start + ScoreRecord::NameWidth <= read.size())
            names[i] = platform::fromCodePage(read.mid(start, ScoreRecord::NameWidth));
    }
    return names;
}

ScoreRecord::Scores scoresAt(const QByteArray &read, int offset, const ScoreRecord::Scores &missing)
{
    ScoreRecord::Scores scores = missing;
    for (int i = 0; i < ScoreRecord::Levels; ++i) {
        const int start = offset + 2 * i;
        if (start + 2 <= read.size())
            scores[i] = qFromLittleEndian<std::int16_t>(read.constData() + start);
    }
    return scores;
}

} // namespace

bool writeScoreRecord(QIODevice &device, const ScoreRecord &record)
{
    QByteArray bytes(ScoreRecord::Length, ' ');
    bytes.replace(Offset::Reserved, ScoreRecord::ReservedWidth, padded(record.Reserved, ScoreRecord::ReservedWidth));
    putNames(bytes, Offset::FameNames, record.FameNames);
    putScores(bytes, Offset::FameScores, record.FameScores);
    putNames(bytes, Offset::ShameNames, record.ShameNames);
    putScores(bytes, Offset::ShameScores, record.ShameScores);
    putScores(bytes, Offset::BestTimes, record.BestTimes);
    putNames(bytes, Offset::TimeNames, record.TimeNames);
    bytes.replace(Offset::Trailer, ScoreRecord::TrailerWidth, padded(record.Trailer, ScoreRecord::TrailerWidth));
    // Only a write that takes all 141 bytes counts as success.
    return device.write(bytes) == bytes.size();
}

ScoreRecord readScoreRecord(QIODevice &device, const ScoreRecord &missing)
{
    // An empty read yields missing's names and scores, blank carried bytes and a mark of 0, so the
    // record is not valid.
    const QByteArray read = device.read(ScoreRecord::Length);
    ScoreRecord record;
    record.Reserved = padded(read.mid(Offset::Reserved, ScoreRecord::ReservedWidth), ScoreRecord::ReservedWidth);
    record.FameNames = namesAt(read, Offset::FameNames, missing.FameNames);
    record.FameScores = scoresAt(read, Offset::FameScores, missing.FameScores);
    record.ShameNames = namesAt(read, Offset::ShameNames, missing.ShameNames);
    record.ShameScores = scoresAt(read, Offset::ShameScores, missing.ShameScores);
    record.BestTimes = scoresAt(read, Offset::BestTimes, missing.BestTimes);
    record.TimeNames = namesAt(read, Offset::TimeNames, missing.TimeNames);
    record.Trailer = padded(read.mid(Offset::Trailer, ScoreRecord::TrailerWidth), ScoreRecord::TrailerWidth);
    // The mark is judged on the bytes there are, a missing one reading as zero,
    // so a record cut before it is never taken for a valid one.
    const QByteArray mark = read.mid(Offset::Mark, 2).leftJustified(2, '\0');
    // This overrides whatever scoresAt took from missing: with 48 bytes read the mark is byte 47
    // alone with a zero high byte, and with 47 or fewer it is 0.
    record.FameScores[ScoreRecord::MarkLevel] = qFromLittleEndian<std::int16_t>(mark.constData());
    return record;
}
