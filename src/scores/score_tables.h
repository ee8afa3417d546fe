// The score tables, held in the program-wide variables: the entry of one skill
// level in each table, and the tables a new score file starts with.
#pragma once

#include "game/program_state.h"

struct TableEntry {
    QString &name;
    int16 &score;
};

TableEntry fameEntry(ProgramState &tables, int16 level);
TableEntry shameEntry(ProgramState &tables, int16 level);
TableEntry timeEntry(ProgramState &tables, int16 level);

// The three tables' names and scores, level by level, into a record and back.
void putTablesInRecord(ProgramState &tables, ScoreRecord &record);
void takeTablesFromRecord(const ScoreRecord &record, ProgramState &tables);

// "Dorvane" with 100, 200, 300 in the Hall of Fame, "Anon" with 101, 201, 301
// in the Wall of Shame, "Dorvane" with 999 on every level of the Best Times.
void setDefaultTables(ProgramState &tables);
