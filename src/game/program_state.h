// Variables shared by all of the program's windows.
#pragma once

#include "scores/score_record.h"
#include "zuno_state.h"

struct ProgramState {
    int16 ScoreWindowOpen = 0;
    QString GuessText;

    QString FameName1, FameName2, FameName3;
    QString ShameName1, ShameName2, ShameName3;
    QString TimeName1, TimeName2, TimeName3;
    int16 FameScore1 = 0, FameScore2 = 0, FameScore3 = 0;
    int16 ShameScore1 = 0, ShameScore2 = 0, ShameScore3 = 0;
    int16 BestTime1 = 0, BestTime2 = 0, BestTime3 = 0;

    std::int32_t RecordLength = 0;
    int16 RecordNumber = 0;
    ScoreRecord RecordBuffer;
    // Bytes of the record read at start-up that no table holds, written back as
    // they were read; blanks when the record was not taken.
    QByteArray ReservedText;
    QByteArray RecordTrailer;
};
