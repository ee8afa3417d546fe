#include "score_record.h"

#include "platform/code_page.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// Where the fields lie. The number fields stand in two groups, and the best
// times come before their names while the other tables put the names first.
namespace Offset {
constexpr int Reserved = 0, FameNames = 7, FameScores = 43, ShameNames = 49, ShameScores = 85, BestTimes = 91,
              TimeNames = 97, Trailer = 133;
}

// The bytes a record holds where nothing was written: blanks in every text
// field, zeros in every number field.
QByteArray emptyRecord()
{
    QByteArray bytes(ScoreRecord::Length, ' ');
    for (int numbers : {Offset::FameScores, Offset::ShameScores, Offset::BestTimes})
        bytes.replace(numbers, 2 * 3, QByteArray(2 * 3, '\0'));
    return bytes;
}

QByteArray padded(const QByteArray &bytes, int width) { return bytes.left(width).leftJustified(width, ' '); }

void putNames(QByteArray &bytes, int offset, const ScoreRecord::Names &names)
{
    for (int i = 0; i < 3; ++i)
        bytes.replace(offset + i * ScoreRecord::NameWidth, ScoreRecord::NameWidth,
                      platform::toCodePage(names[i], ScoreRecord::NameWidth));
}

void putScores(QByteArray &bytes, int offset, const ScoreRecord::Scores &scores)
{
    for (int i = 0; i < 3; ++i)
        qToLittleEndian<std::int16_t>(scores[i], bytes.data() + offset + 2 * i);
}

ScoreRecord::Names namesAt(const QByteArray &bytes, int offset)
{
    ScoreRecord::Names names;
    for (int i = 0; i < 3; ++i)
        names[i] = platform::fromCodePage(bytes.mid(offset + i * ScoreRecord::NameWidth, ScoreRecord::NameWidth));
    return names;
}

ScoreRecord::Scores scoresAt(const QByteArray &bytes, int offset)
{
    ScoreRecord::Scores scores{};
    for (int i = 0; i < 3; ++i)
        scores[i] = qFromLittleEndian<std::int16_t>(bytes.constData() + offset + 2 * i);
    return scores;
}

} // namespace

bool writeScoreRecord(QIODevice &device, const ScoreRecord &record)
{
    QByteArray bytes = emptyRecord();
    bytes.replace(Offset::Reserved, ScoreRecord::ReservedWidth, padded(record.Reserved, ScoreRecord::ReservedWidth));
    putNames(bytes, Offset::FameNames, record.FameNames);
    putScores(bytes, Offset::FameScores, record.FameScores);
    putNames(bytes, Offset::ShameNames, record.ShameNames);
    putScores(bytes, Offset::ShameScores, record.ShameScores);
    putScores(bytes, Offset::BestTimes, record.BestTimes);
    putNames(bytes, Offset::TimeNames, record.TimeNames);
    bytes.replace(Offset::Trailer, ScoreRecord::TrailerWidth, padded(record.Trailer, ScoreRecord::TrailerWidth));
    return device.write(bytes) == bytes.size();
}

ScoreRecord readScoreRecord(QIODevice &device)
{
    QByteArray bytes = emptyRecord();
    const QByteArray read = device.read(ScoreRecord::Length);
    bytes.replace(0, read.size(), read);

    ScoreRecord record;
    record.Reserved = bytes.mid(Offset::Reserved, ScoreRecord::ReservedWidth);
    record.FameNames = namesAt(bytes, Offset::FameNames);
    record.FameScores = scoresAt(bytes, Offset::FameScores);
    record.ShameNames = namesAt(bytes, Offset::ShameNames);
    record.ShameScores = scoresAt(bytes, Offset::ShameScores);
    record.BestTimes = scoresAt(bytes, Offset::BestTimes);
    record.TimeNames = namesAt(bytes, Offset::TimeNames);
    record.Trailer = bytes.mid(Offset::Trailer, ScoreRecord::TrailerWidth);
    return record;
}
