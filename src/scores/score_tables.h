// The score tables: the Hall of Fame, the Wall of Shame and the Best Times,
// one entry per skill level (1 Beginner, 2 Intermediate, 3 Expert), held in
// program-wide variables that the main window and the score window share.
#pragma once

#include "scores/score_record.h"

#include <QString>
#include <cstdint>

struct ScoreTables {
    QString FameName1, FameName2, FameName3;
    QString ShameName1, ShameName2, ShameName3;
    QString TimeName1, TimeName2, TimeName3;
    std::int16_t FameScore1 = 0, FameScore2 = 0, FameScore3 = 0;
    std::int16_t ShameScore1 = 0, ShameScore2 = 0, ShameScore3 = 0;
    std::int16_t BestTime1 = 0, BestTime2 = 0, BestTime3 = 0;
};

struct TableEntry {
    QString &name;
    std::int16_t &score;
};

TableEntry fameEntry(ScoreTables &tables, int level);
TableEntry shameEntry(ScoreTables &tables, int level);
TableEntry timeEntry(ScoreTables &tables, int level);

// The three tables' names and scores, level by level, into a record and back.
void putTablesInRecord(ScoreTables tables, ScoreRecord &record);
void takeTablesFromRecord(const ScoreRecord &record, ScoreTables &tables);

// "Dorvane" with 100, 200, 300 in the Hall of Fame, "Anon" with 101, 201, 301
// in the Wall of Shame, "Dorvane" with 999 on every level of the Best Times.
void setDefaultTables(ScoreTables &tables);
ScoreTables defaultTables();
