// Variables shared by all of the program's windows: the score tables, and
// the rest that only the main window's procedures use.
#pragma once

#include "scores/score_record.h"
#include "scores/score_tables.h"
#include "zuno_state.h"

struct ProgramState : ScoreTables {
    int16 ScoreWindowOpen = 0;
    QString GuessText;

    std::int32_t RecordLength = 0;
    int16 RecordNumber = 0;
    ScoreRecord RecordBuffer;
    // Bytes of the record read at start-up that no table holds, written back as
    // they were read; blanks when the record was not taken.
    QByteArray ReservedText;
    QByteArray RecordTrailer;
};
