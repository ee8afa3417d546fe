/*
 * Gives level-indexed access to the score tables' nine separately named fields through TableEntry
 * references. The defaults and the copies into and out of a ScoreRecord are built on that access.
 */
#include "score_tables.h"

#include <QtGlobal>

namespace {

constexpr int Levels = ScoreRecord::Levels;

// Skill levels count from 1 and always lie in 1..3.
int levelIndex(int level)
{
    Q_ASSERT(level >= 1 && level <= Levels);
    // The assert works only in debug builds; elsewhere an out-of-range level is clamped, so 0
    // reads level 1 and 5 reads level 3.
    return qBound(0, level - 1, Levels - 1);
}

} // namespace

TableEntry fameEntry(ScoreTables &t, int level)
{
    QString *names[] = {&t.FameName1, &t.FameName2, &t.FameName3};
    std::int16_t *scores[] = {&t.FameScore1, &t.FameScore2, &t.FameScore3};
    // The entry refers into t, so writing its name or score changes the table itself; it must not
    // outlive t.
    return {*names[levelIndex(level)], *scores[levelIndex(level)]};
}

TableEntry shameEntry(ScoreTables &t, int level)
{
    QString *names[] = {&t.ShameName1, &t.ShameName2, &t.ShameName3};
    std::int16_t *scores[] = {&t.ShameScore1, &t.ShameScore2, &t.ShameScore3};
    return {*names[levelIndex(level)], *scores[levelIndex(level)]};
}

TableEntry timeEntry(ScoreTables &t, int level)
{
    QString *names[] = {&t.TimeName1, &t.TimeName2, &t.TimeName3};
    std::int16_t *scores[] = {&t.BestTime1, &t.BestTime2, &t.BestTime3};
    return {*names[levelIndex(level)], *scores[levelIndex(level)]};
}

void setDefaultTables(ScoreTables &t)
{
    const QString dorvane = QStringLiteral("Dorvane"), anon = QStringLiteral("Anon");
    for (int level = 1; level <= Levels; ++level) {
        fameEntry(t, level).name = dorvane;
        fameEntry(t, level).score = std::int16_t(100 * level);
        shameEntry(t, level).name = anon;
        // Level 2, for example, gets 200 in the Hall of Fame and 201 in the Wall of Shame.
        shameEntry(t, level).score = std::int16_t(100 * level + 1);
        timeEntry(t, level).name = dorvane;
        timeEntry(t, level).score = 999;
    }
}

ScoreTables defaultTables()
{
    ScoreTables tables;
    setDefaultTables(tables);
    return tables;
}

// tables is taken by copy because the entry functions need a non-const ScoreTables; the caller's
// tables are never changed.
void putTablesInRecord(ScoreTables tables, ScoreRecord &record)
{
    for (int level = 1; level <= Levels; ++level) {
        record.FameNames[level - 1] = fameEntry(tables, level).name;
        record.FameScores[level - 1] = fameEntry(tables, level).score;
        record.ShameNames[level - 1] = shameEntry(tables, level).name;
        record.ShameScores[level - 1] = shameEntry(tables, level).score;
        record.TimeNames[level - 1] = timeEntry(tables, level).name;
        record.BestTimes[level - 1] = timeEntry(tables, level).score;
    }
}

void takeTablesFromRecord(const ScoreRecord &record, ScoreTables &tables)
{
    for (int level = 1; level <= Levels; ++level) {
        // Record slot level - 1 matches the level given to the entry functions, so slot 0 fills
        // FameName1 and FameScore1.
        fameEntry(tables, level).name = record.FameNames[level - 1];
        fameEntry(tables, level).score = record.FameScores[level - 1];
        shameEntry(tables, level).name = record.ShameNames[level - 1];
        shameEntry(tables, level).score = record.ShameScores[level - 1];
        timeEntry(tables, level).name = record.TimeNames[level - 1];
        timeEntry(tables, level).score = record.BestTimes[level - 1];
    }
}
