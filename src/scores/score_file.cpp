#include "game/zuno.h"

#include "platform/dialogs.h"
#include "scores/score_tables.h"

#include <QBuffer>

namespace {

const QString ScoreFileName = QStringLiteral("C:\\Dazor.DAT");

} // namespace

// Start-up, after the game's defaults: the score tables from record 1 of the
// score file, or the default tables when there is no valid record. A file that
// cannot be had at all leaves the default tables; the game goes on the same.
void Zuno::OpenScoreFile()
{
    scoreFile.open(ScoreFileName, shared.RecordLength);
    shared.RecordNumber = 1;
    QByteArray bytes = scoreFile.read(shared.RecordNumber);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    ScoreRecord defaults;
    putTablesInRecord(defaultTables(), defaults);
    shared.RecordBuffer = readScoreRecord(device, defaults);
    const ScoreRecord &record = shared.RecordBuffer;
    if (!record.valid()) {
        setDefaultTables(shared);
        return;
    }
    shared.ReservedText = record.Reserved;
    takeTablesFromRecord(record, shared);
    shared.RecordTrailer = record.Trailer;
}

// Exit: the score tables into record 1. A save that fails is never silent: the
// player is told which file and why before the game ends.
void Zuno::CloseDown()
{
    shared.RecordNumber = 1;
    ScoreRecord &record = shared.RecordBuffer;
    record.Reserved = shared.ReservedText;
    putTablesInRecord(shared, record);
    record.Trailer = shared.RecordTrailer;

    QBuffer device;
    device.open(QIODevice::WriteOnly);
    writeScoreRecord(device, record);
    if (!scoreFile.write(shared.RecordNumber, device.data())) {
        dialogs.MsgBox(QStringLiteral("The score tables could not be saved in %1: %2.")
                           .arg(scoreFile.path(), scoreFile.errorString()),
                       platform::MsgBoxButtons::OkOnly | platform::MsgBoxButtons::Exclamation, QStringLiteral("Zuno!"));
    }
    scoreFile.close();
}
