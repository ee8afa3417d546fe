#include "score_tables.h"

namespace {

// Skill levels count from 1 and always lie in 1..3.
int levelIndex(int16 level)
{
    Q_ASSERT(level >= Level::Beginner && level <= Level::Expert);
    return qBound(0, level - 1, 2);
}

} // namespace

TableEntry fameEntry(ProgramState &t, int16 level)
{
    QString *names[] = {&t.FameName1, &t.FameName2, &t.FameName3};
    int16 *scores[] = {&t.FameScore1, &t.FameScore2, &t.FameScore3};
    return {*names[levelIndex(level)], *scores[levelIndex(level)]};
}

TableEntry shameEntry(ProgramState &t, int16 level)
{
    QString *names[] = {&t.ShameName1, &t.ShameName2, &t.ShameName3};
    int16 *scores[] = {&t.ShameScore1, &t.ShameScore2, &t.ShameScore3};
    return {*names[levelIndex(level)], *scores[levelIndex(level)]};
}

TableEntry timeEntry(ProgramState &t, int16 level)
{
    QString *names[] = {&t.TimeName1, &t.TimeName2, &t.TimeName3};
    int16 *scores[] = {&t.BestTime1, &t.BestTime2, &t.BestTime3};
    return {*names[levelIndex(level)], *scores[levelIndex(level)]};
}

void setDefaultTables(ProgramState &t)
{
    const QString dorvane = QStringLiteral("Dorvane"), anon = QStringLiteral("Anon");
    for (int16 level = Level::Beginner; level <= Level::Expert; ++level) {
        fameEntry(t, level).name = dorvane;
        fameEntry(t, level).score = int16(100 * level);
        shameEntry(t, level).name = anon;
        shameEntry(t, level).score = int16(100 * level + 1);
        timeEntry(t, level).name = dorvane;
        timeEntry(t, level).score = 999;
    }
}

void putTablesInRecord(ProgramState &tables, ScoreRecord &record)
{
    for (int16 level = Level::Beginner; level <= Level::Expert; ++level) {
        record.FameNames[level - 1] = fameEntry(tables, level).name;
        record.FameScores[level - 1] = fameEntry(tables, level).score;
        record.ShameNames[level - 1] = shameEntry(tables, level).name;
        record.ShameScores[level - 1] = shameEntry(tables, level).score;
        record.TimeNames[level - 1] = timeEntry(tables, level).name;
        record.BestTimes[level - 1] = timeEntry(tables, level).score;
    }
}

void takeTablesFromRecord(const ScoreRecord &record, ProgramState &tables)
{
    for (int16 level = Level::Beginner; level <= Level::Expert; ++level) {
        fameEntry(tables, level).name = record.FameNames[level - 1];
        fameEntry(tables, level).score = record.FameScores[level - 1];
        shameEntry(tables, level).name = record.ShameNames[level - 1];
        shameEntry(tables, level).score = record.ShameScores[level - 1];
        timeEntry(tables, level).name = record.TimeNames[level - 1];
        timeEntry(tables, level).score = record.BestTimes[level - 1];
    }
}
