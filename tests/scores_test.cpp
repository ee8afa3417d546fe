// The score tables: the record byte by byte, the score file at start-up and
// at Exit, the end-of-game evaluation and the score window.
#include "clipboard_offers.h"
#include "scripted_services.h"
#include "zuno_fixture.h"

#include "scores/score_record.h"
#include "platform/record_file.h"
#include "platform/units.h"
#include "scores/score_tables.h"
#include "ui/about_box.h"
#include "ui/guess_strip.h"
#include "ui/hi_score_window.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QTextEdit>
#include <QtEndian>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QElapsedTimer>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <future>
#include <map>
#include <thread>

namespace {

// Writes the value as two little-endian bytes, low byte first, as every number in the record is
// laid out; 300 becomes 2C 01, the pair the short-record test below relies on.
QByteArray number(int16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<std::int16_t>(value, bytes.data());
    return bytes;
}

// Pads the text with blanks to the 12 bytes of a name field, and the true argument cuts longer
// text at 12: "Wolfgang Amadeus" becomes "Wolfgang Ama", as the long-name test expects in the
// file.
QByteArray name(const char *text) { return QByteArray(text).leftJustified(12, ' ', true); }

// The record of the default tables, put together by hand at the offsets of the format.
QByteArray defaultRecord()
{
    // Field offsets follow from the sizes appended here: 7 leading bytes (0-6), fame names 7-42,
    // fame scores 43-48, shame names 49-84, shame scores 85-90, best times 91-96, time names
    // 97-132, and 8 trailing bytes 133-140.
    QByteArray bytes = QByteArray(7, ' ');
    for (int level = 1; level <= 3; ++level)
        bytes += name("Dorvane");
    // Hall of Fame scores for levels 1 to 3 at offsets 43, 45 and 47; the last of them, the Expert
    // score, is the mark that decides whether a file's record is taken.
    bytes += number(100) + number(200) + number(300);
    for (int level = 1; level <= 3; ++level)
        bytes += name("Anon");
    bytes += number(101) + number(201) + number(301);
    bytes += number(999) + number(999) + number(999);
    for (int level = 1; level <= 3; ++level)
        bytes += name("Dorvane");
    // 7 + 36 + 6 + 36 + 6 + 6 + 36 + 8 = 141, the record length every test checks.
    bytes += QByteArray(8, ' ');
    return bytes;
}

// Takes the bytes by value, so the caller's record is left as it was and cases can build several
// variants from one defaultRecord().
QByteArray withNumber(QByteArray bytes, int offset, int16 value)
{
    bytes.replace(offset, 2, number(value));
    return bytes;
}

QByteArray encoded(const ScoreRecord &record)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    // The check runs inside the helper, so a failed write marks the calling test as failed while
    // whatever bytes were written are still returned for its later comparisons.
    EXPECT_TRUE(writeScoreRecord(device, record));
    return device.data();
}

// As the game reads a record: what a short one lacks comes from the default tables.
ScoreRecord decoded(QByteArray bytes)
{
    // The fallback record is filled from the default tables, so any field the input bytes do not
    // hold whole comes back as the default value rather than as zero or blank.
    ScoreRecord defaults;
    putTablesInRecord(defaultTables(), defaults);
    // The buffer reads the by-value copy held in this function's own parameter, which lives until
    // readScoreRecord has returned.
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return readScoreRecord(device, defaults);
}

// One level's Hall of Fame score, Wall of Shame score and best time, set on the tables before an
// evaluation case runs.
struct Tables {
    int16 fame, shame, best;
};

// Compares name and score of all nine entries, three tables over three levels; the parameters are
// non-const because the entry accessors take ScoreTables by non-const reference.
bool sameTables(ScoreTables &a, ScoreTables &b)
{
    for (int16 level = 1; level <= 3; ++level)
        for (auto table : {&fameEntry, &shameEntry, &timeEntry})
            if (table(a, level).name != table(b, level).name || table(a, level).score != table(b, level).score)
                return false;
    return true;
}

} // namespace

// ---- The record ----

TEST(ScoreRecordTest, TheDefaultTablesLieAtTheirOffsets)
{
    ProgramState tables;
    setDefaultTables(tables);
    ScoreRecord record;
    putTablesInRecord(tables, record);
    const QByteArray bytes = encoded(record);
    // The size is asserted first so that a wrong length stops the test before the byte-by-byte
    // comparisons below report misleading offsets.
    ASSERT_EQ(bytes.size(), 141);
    EXPECT_EQ(bytes, defaultRecord());
    // Each sample checks one field at the offset worked out in defaultRecord(): 43, 45 and 47 are
    // the fame scores, 85 and 89 shame scores, 91 and 95 best times, 7, 49, 97 and 121 names, 0
    // and 133 the blank leading and trailing bytes.
    const std::pair<int, QByteArray> samples[] = {
        {43, QByteArray("\x64\x00", 2)}, {45, QByteArray("\xC8\x00", 2)}, {47, QByteArray("\x2C\x01", 2)},
        {85, QByteArray("\x65\x00", 2)}, {89, QByteArray("\x2D\x01", 2)}, {91, QByteArray("\xE7\x03", 2)},
        {95, QByteArray("\xE7\x03", 2)}, {7, "Dorvane     "},                {49, "Anon        "},
        {97, "Dorvane     "},              {121, "Dorvane     "},              {0, "       "},
        {133, "        "}};
    // Hex with spaces makes a failure show exactly which byte of the field differs.
    for (const auto &[offset, expected] : samples)
        EXPECT_EQ(bytes.mid(offset, expected.size()).toHex(' '), expected.toHex(' ')) << "offset " << offset;
}

TEST(ScoreRecordTest, EveryFieldReadsBackFromItsOwnPlace)
{
    // Nine different entries, so a field read from its neighbour's place shows.
    ScoreRecord record;
    // The leading and trailing bytes include a zero byte and bytes with the high bit set, so any
    // treatment of them as text rather than raw bytes would alter them.
    record.Reserved = QByteArray("\x01\x80\xFF\x00zq\x7F", 7);
    record.Trailer = QByteArray("\x00\x9D\xFE tail", 8);
    for (int i = 0; i < 3; ++i) {
        record.FameNames[i] = QStringLiteral("Fame%1").arg(i + 1).leftJustified(12);
        record.ShameNames[i] = QStringLiteral("Shame%1").arg(i + 1).leftJustified(12);
        record.TimeNames[i] = QStringLiteral("Time%1").arg(i + 1).leftJustified(12);
        // Positive fame scores, negative shame scores and best times near the top of int16
        // exercise sign and range, and every one of the nine values differs from the others.
        record.FameScores[i] = int16(10 + i);
        record.ShameScores[i] = int16(-20 - i);
        record.BestTimes[i] = int16(30000 + i);
    }
    // Encoding and then decoding must give every field back unchanged; the defaults in decoded()
    // play no part because the record is whole.
    const ScoreRecord back = decoded(encoded(record));
    EXPECT_EQ(back.Reserved, record.Reserved);
    EXPECT_EQ(back.Trailer, record.Trailer);
    EXPECT_EQ(back.FameNames, record.FameNames);
    EXPECT_EQ(back.ShameNames, record.ShameNames);
    EXPECT_EQ(back.TimeNames, record.TimeNames);
    EXPECT_EQ(back.FameScores, record.FameScores);
    EXPECT_EQ(back.ShameScores, record.ShameScores);
    EXPECT_EQ(back.BestTimes, record.BestTimes);
}

TEST(ScoreRecordTest, AnyHundredAndFortyOneBytesWithAValidMarkAreWrittenBackAsTheyWereRead)
{
    // Names of any bytes, the bytes no table holds, numbers of any value.
    QByteArray bytes(141, '\0');
    // A spread of byte values over the whole record, so that names hold arbitrary bytes and
    // numbers odd values.
    for (int i = 0; i < 141; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    // Offset 47 is the Expert Hall of Fame score, the validity mark; 2 is the smallest value the
    // file tests below accept, so the record counts as valid.
    bytes.replace(47, 2, number(2));
    const ScoreRecord record = decoded(bytes);
    ASSERT_TRUE(record.valid());
    // Reading and writing back must not normalise anything: every one of the 141 bytes has to come
    // out as it went in.
    EXPECT_EQ(encoded(record).toHex(), bytes.toHex());
}

TEST(ScoreRecordTest, NamesAreCutBetweenCharactersAndUnknownCharactersBecomeQuestionMarks)
{
    struct Case {
        QString name;
        QByteArray field;
    };
    // Each name is encoded into one 12-byte field: cut at 12 single-byte characters, a letter with
    // a combining accent written as the composed letter, and a character the code page lacks
    // written as one '?', even when it takes two UTF-16 units or is an emoji with a modifier or a
    // flag.
    const Case cases[] = {
        {QStringLiteral("Bartholomew Fitzgerald"), "Bartholomew "},
        {QStringLiteral("Zoë"), "Zo\xEB         "},
        {QStringLiteral("Zoe\u0308"), "Zo\xEB         "}, // the same name typed as letter and accent
        {QStringLiteral("€uro Œuvre"), "\x80uro \x8Cuvre  "},
        {QStringLiteral("Łukasz"), "?ukasz      "},
        {QStringLiteral("王小明"), "???         "},
        {QStringLiteral("😀 Smiley Smiles"), "? Smiley Smi"}, // one character in two UTF-16 units
        {QStringLiteral("Abcdefghijk😀"), "Abcdefghijk?"},
        {QStringLiteral("👍🏽 Thumbs Up!"), "? Thumbs Up!"},         // an emoji and its skin tone: one character
        {QStringLiteral("🇮🇪 Niamh Byrne"), "? Niamh Byrn"},         // a flag: one character
        {QStringLiteral("Mq\u0303tt"), "M?tt        "},             // an accent the code page has no letter for
        {QStringLiteral("ÅÆÇÈÉÊËÌÍÎÏÐÑ"), "\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0"},
        {QString(), "            "},
    };
    // ShameNames[1] is the Intermediate Wall of Shame name at offset 49 + 12 = 61; the fields
    // either side, at 49 and 73, must stay blank whatever the name is.
    for (const Case &c : cases) {
        ScoreRecord record;
        // Gives the record an Expert fame score of 3 at offset 47, a mark in range, while every
        // name other than the one under test stays empty.
        record.FameScores = {1, 2, 3};
        record.ShameNames[1] = c.name;
        const QByteArray bytes = encoded(record);
        ASSERT_EQ(bytes.size(), 141) << c.name.toStdString();
        EXPECT_EQ(bytes.mid(61, 12).toHex(' '), c.field.toHex(' ')) << c.name.toStdString();
        EXPECT_EQ(bytes.mid(49, 12), name("")) << c.name.toStdString() << ": the neighbours stay blank";
        EXPECT_EQ(bytes.mid(73, 12), name("")) << c.name.toStdString();
    }
}

TEST(ScoreRecordTest, EveryByteOfTheCodePageReadsBackAsItself)
{
    // All 256 byte values, written 12 at a time into the first best-time name at offset 97; the
    // slices start at 0, 12 and so on up to 252, and that last one holds 4 bytes padded with 8
    // blanks.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    for (int start = 0; start < 256; start += 12) {
        QByteArray bytes = defaultRecord();
        const QByteArray field = all.mid(start, 12).leftJustified(12, ' ');
        bytes.replace(97, 12, field);
        // Decoding turns the bytes into text and encoding turns the text back, so each byte of the
        // code page must survive that round trip.
        EXPECT_EQ(encoded(decoded(bytes)).mid(97, 12).toHex(' '), field.toHex(' ')) << "bytes from " << start;
    }
}

// A short record takes the default tables for every name and score it does
// not hold whole: a missing best time once read as 0, which no game can beat.
TEST(ScoreRecordTest, AShortRecordTakesTheDefaultTablesForWhatItDoesNotHoldWhole)
{
    // A record unlike the default tables in every field.
    ScoreRecord own;
    // Every field differs from the default tables, so a field taken from the defaults on a short
    // read shows up as a difference.
    own.Reserved = "RESERVD";
    own.Trailer = "TRAILER!";
    for (int i = 0; i < 3; ++i) {
        own.FameNames[i] = QStringLiteral("Fame%1").arg(i + 1);
        own.ShameNames[i] = QStringLiteral("Shame%1").arg(i + 1);
        own.TimeNames[i] = QStringLiteral("Time%1").arg(i + 1);
        own.FameScores[i] = int16(11 + i);
        own.ShameScores[i] = int16(21 + i);
        own.BestTimes[i] = int16(31 + i);
    }
    // The full 141-byte encoding; each case below reads only its first length bytes.
    const QByteArray full = encoded(own);
    struct Case {
        int length;
        const char *what;
        bool valid;
        int16 shame3, best1, best3;
        const char *timeName3;
        QByteArray trailer;
    };
    // Worked cut points: at 47 the mark (47-48) is missing, so the record is invalid; at 48 only
    // its low byte is there; at 92 best time 1 (91-92) is cut, so it stays at the default 999; at
    // 95 best times 1 and 2 are whole but 3 (95-96) is missing; at 130 the last name (121-132) is
    // cut and falls back; at 137 only four trailer bytes remain.
    const Case cases[] = {
        {0, "an empty record", false, 301, 999, 999, "Dorvane", "        "},
        {47, "cut before the mark", false, 301, 999, 999, "Dorvane", "        "},
        {48, "cut inside the mark", true, 301, 999, 999, "Dorvane", "        "},
        {92, "cut inside the first best time", true, 23, 999, 999, "Dorvane", "        "},
        {95, "cut before the Expert best time", true, 23, 31, 999, "Dorvane", "        "},
        {130, "cut inside the last name", true, 23, 31, 33, "Dorvane", "        "},
        {137, "cut inside the carried bytes", true, 23, 31, 33, "Time3       ", "TRAI    "},
        {141, "whole", true, 23, 31, 33, "Time3       ", "TRAILER!"},
    };
    for (const Case &c : cases) {
        const ScoreRecord record = decoded(full.left(c.length));
        EXPECT_EQ(record.valid(), c.valid) << c.what;
        // An invalid record is rejected whole, so none of its fields are compared.
        if (!c.valid)
            continue;
        // Names read from the bytes keep their padding to 12, unlike the unpadded default names.
        EXPECT_EQ(record.FameNames[0], QStringLiteral("Fame1       ")) << c.what;
        EXPECT_EQ(record.ShameScores[2], c.shame3) << c.what;
        EXPECT_EQ(record.BestTimes[0], c.best1) << c.what;
        EXPECT_EQ(record.BestTimes[2], c.best3) << c.what;
        EXPECT_EQ(record.TimeNames[2], QLatin1String(c.timeName3)) << c.what;
        // The seven leading bytes are whole in every valid case, since a valid record is at least
        // 48 bytes long.
        EXPECT_EQ(record.Reserved, QByteArray("RESERVD")) << c.what;
        EXPECT_EQ(record.Trailer, c.trailer) << c.what;
    }
    // The mark alone is read from the bytes there are: 300 is 2C 01, and the
    // missing high byte reads as zero.
    EXPECT_EQ(decoded(defaultRecord().left(48)).FameScores[2], 0x2C);
    // 0x0100 has a low byte of zero, so with only that byte present the mark reads as 0, below 2,
    // and the record is rejected even though the whole value would have been 256.
    EXPECT_FALSE(decoded(withNumber(defaultRecord(), 47, 0x0100).left(48)).valid())
        << "a mark whose low byte alone is there and below 2 is no mark";
}

// A game that asks its questions in the real input and message boxes, with
// its modal windows scripted unless a test asks for the real ones.
struct GameWithRealBoxes {
    // The program starts only after every member has been built; the members are declared so that
    // services follows everything it refers to and program follows services.
    GameWithRealBoxes() { program.start(); }

    platform::QtDialogs dialogs;
    platform::Random random{5};
    ScriptedWindows windows;
    RecordingHelpViewer help;
    QTemporaryDir data;
    // The data folder is a fresh temporary directory, so every game of this kind starts with no
    // score file of its own.
    Services services{nullptr, dialogs, random, windows, QDir::current(), data.path(), help, {}};
    Program program{services};
};

// ---- The score file ----

class ScoreFileTest : public ZunoTest {
protected:
    QString scoreFile() const { return QDir(dataFolder.path()).filePath(QStringLiteral("Dazor.DAT")); }
    QByteArray fileBytes() const
    {
        QFile file(scoreFile());
        // An unreadable or missing file yields a text marker rather than empty bytes, so it never
        // matches an empty file by mistake.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    void putFile(const QByteArray &bytes)
    {
        // The old file is removed before the new bytes are written, so no earlier content can
        // survive the write.
        QFile::remove(scoreFile());
        QFile file(scoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A new run of the program over the same data folder.
    void restart()
    {
        // The old program is destroyed before the new one is made, so its end happens before the
        // next start reads the data folder.
        program.reset();
        program = std::make_unique<Program>(services);
        program->start();
    }
    ProgramState &tables() { return program->shared; }
    // True when the tables in memory equal a freshly set default; names read from a file keep
    // their trailing blanks and so never compare equal to the unpadded defaults.
    bool defaultTables()
    {
        ProgramState defaults;
        setDefaultTables(defaults);
        return sameTables(tables(), defaults);
    }
};

TEST_F(ScoreFileTest, AFirstStartMakesAnEmptyFileAndTakesTheDefaultTables)
{
    // The first start leaves an empty file behind; the record itself is written only when the
    // program closes down.
    EXPECT_TRUE(QFileInfo(scoreFile()).isFile());
    EXPECT_EQ(fileBytes(), QByteArray());
    EXPECT_TRUE(defaultTables());
    zuno().CloseDown();
    EXPECT_EQ(fileBytes().toHex(' '), defaultRecord().toHex(' '));
    // The scripted dialogs record every box shown, so an empty list means the save raised no
    // message.
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "a save that works says nothing";
}

TEST_F(ScoreFileTest, TheDataFolderIsMadeWhenItIsMissing)
{
    // With the folder gone, the next start has to create both the folder and the file.
    QDir(dataFolder.path()).removeRecursively();
    restart();
    EXPECT_TRUE(QFileInfo(scoreFile()).isFile());
    zuno().CloseDown();
    EXPECT_EQ(fileBytes(), defaultRecord());
}

struct MarkCase {
    int16 mark;
    bool taken;
};

TEST_F(ScoreFileTest, ARecordIsTakenOnlyWhenItsExpertHallOfFameScoreIsTwoOrMore)
{
    // Marks of 2 and above are taken; 1, 0 and a negative value are not, and 32767 checks the top
    // of the int16 range.
    for (const MarkCase c : {MarkCase{2, true}, MarkCase{1, false}, MarkCase{0, false}, MarkCase{-300, false},
                             MarkCase{3, true}, MarkCase{32767, true}}) {
        QByteArray bytes = withNumber(defaultRecord(), 47, c.mark);
        // A name unlike the defaults, plus leading and trailing bytes, shows whether the record
        // was taken, and that a rejected one carries none of them into the file written at
        // close-down.
        bytes.replace(7, 12, name("Marked"));
        bytes.replace(0, 7, "RESERVE");
        bytes.replace(133, 8, "TRAILER!");
        putFile(bytes);
        restart();
        EXPECT_EQ(tables().FameName1 == QLatin1String("Marked      "), c.taken) << "mark " << c.mark;
        EXPECT_EQ(defaultTables(), !c.taken) << "mark " << c.mark;
        zuno().CloseDown();
        // A record not taken is replaced by a whole valid one, carrying nothing of the old.
        EXPECT_EQ(fileBytes().toHex(' '), (c.taken ? bytes : defaultRecord()).toHex(' ')) << "mark " << c.mark;
    }
}

TEST_F(ScoreFileTest, ATakenRecordKeepsItsFirstSevenAndLastEightBytesAndItsTrailingBlanks)
{
    QByteArray bytes = defaultRecord();
    // Leading and trailing bytes include zero and high-bit values to show they are carried back
    // untouched, not read as text.
    bytes.replace(0, 7, QByteArray("\x00\x81\xFFkeep\x7F", 7));
    bytes.replace(133, 8, QByteArray("\xFE\x00\x9D" "8byte", 8));
    putFile(bytes);
    restart();
    EXPECT_EQ(tables().ShameName2, QStringLiteral("Anon        ")) << "a name read keeps its trailing blanks";
    // FameScore2 is written at offset 45 and FameName2 at 19: 150 becomes the bytes 96 00, and the
    // new name is padded to 12 blanks in the file.
    tables().FameScore2 = 150;
    tables().FameName2 = QStringLiteral("Mary Ann");
    zuno().CloseDown();
    const QByteArray written = fileBytes();
    ASSERT_EQ(written.size(), 141);
    EXPECT_EQ(written.left(7).toHex(), bytes.left(7).toHex());
    EXPECT_EQ(written.mid(133).toHex(), bytes.mid(133).toHex());
    EXPECT_EQ(written.mid(19, 12), name("Mary Ann"));
    EXPECT_EQ(written.mid(45, 2).toHex(' '), "96 00");
    // ShameName2, read with its padding, is written back unchanged at offset 61.
    EXPECT_EQ(written.mid(61, 12), name("Anon"));
}

TEST_F(ScoreFileTest, EveryEntrySurvivesExitAndANewStart)
{
    struct Entry {
        TableEntry (*table)(ScoreTables &, int);
        int16 level;
        const char *name;
        int16 score;
    };
    const Entry entries[] = {
        {&fameEntry, 1, "Ann", 11},   {&fameEntry, 2, "Ben", 12},   {&fameEntry, 3, "Cy", 13},
        {&shameEntry, 1, "Di", 1001}, {&shameEntry, 2, "Ed", 1002}, {&shameEntry, 3, "Flo", 1003},
        {&timeEntry, 1, "Gus", 71},   {&timeEntry, 2, "Hal", 72},   {&timeEntry, 3, "Ivy", 73},
    };
    // One distinct name and score per entry, so an entry saved or read at the wrong place shows
    // up.
    for (const Entry &e : entries) {
        e.table(tables(), e.level).name = QString::fromLatin1(e.name);
        e.table(tables(), e.level).score = e.score;
    }
    zuno().CloseDown();
    restart();
    for (const Entry &e : entries) {
        // Names come back padded to 12 because they are read from the file's fixed fields.
        EXPECT_EQ(e.table(tables(), e.level).name, QString::fromLatin1(e.name).leftJustified(12)) << e.name;
        EXPECT_EQ(e.table(tables(), e.level).score, e.score) << e.name;
    }
}

TEST_F(ScoreFileTest, ALongNameStaysWholeInMemoryAndIsCutInTheFile)
{
    tables().FameName3 = QStringLiteral("Wolfgang Amadeus");
    zuno().CloseDown();
    EXPECT_EQ(tables().FameName3, QStringLiteral("Wolfgang Amadeus"));
    // FameName3 occupies offsets 31-42 and is cut to 12 bytes; the memory copy stays whole.
    EXPECT_EQ(fileBytes().mid(31, 12), QByteArray("Wolfgang Ama"));
    // The next field after FameName3 is FameScore1 at offset 43, still the default 100, whose
    // bytes are 64 00.
    EXPECT_EQ(fileBytes().mid(43, 2).toHex(' '), "64 00") << "the cut name does not spill into the score";
}

struct FileCase {
    const char *what;
    QByteArray bytes;
    bool defaults;                   // the default tables are taken
    int16 expertFame;
    QByteArray keptAfterTheRecord;   // bytes that must still follow record 1 after Exit
};

TEST_F(ScoreFileTest, ShortLongAndGarbageFilesGiveTheGameWhatTheyHold)
{
    // The explicit length keeps the zero byte in the tail; a plain C string would stop there.
    const QByteArray tail = QByteArray("more than one record\x00\xFF", 22);
    // The 92-byte file keeps its mark, so its record is taken and is not equal to the defaults,
    // because its names carry trailing blanks; the 0xEE garbage has a negative mark, since its
    // high bit is set; the 0x07 garbage gets a mark of 500 and is taken as it stands.
    const FileCase cases[] = {
        {"an empty file", QByteArray(), true, 300, {}},
        {"a file cut in the middle of the mark", defaultRecord().left(47), true, 300, {}},
        {"a file cut after the mark, the rest from the default tables", defaultRecord().left(92), false, 300, {}},
        {"a file longer than a record keeps its tail", defaultRecord() + tail, false, 300, tail},
        {"garbage with a negative mark", QByteArray(141, '\xEE'), true, 300, {}},
        {"garbage with a mark in range is taken as it is", withNumber(QByteArray(141, '\x07'), 47, 500), false, 500, {}},
    };
    for (const FileCase &c : cases) {
        putFile(c.bytes);
        restart();
        EXPECT_EQ(defaultTables(), c.defaults) << c.what;
        EXPECT_EQ(tables().FameScore3, c.expertFame) << c.what;
        zuno().CloseDown();
        const QByteArray written = fileBytes();
        // The record is always rewritten as 141 bytes, and whatever followed it in a longer file
        // is kept after it.
        ASSERT_EQ(written.size(), 141 + c.keptAfterTheRecord.size()) << c.what;
        EXPECT_EQ(written.mid(141).toHex(), c.keptAfterTheRecord.toHex()) << c.what;
        EXPECT_TRUE(decoded(written).valid()) << c.what;
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.what;
    }
    // Cut before the Expert best time: the best times the file holds are taken,
    // and the one it lacks is the default, not an unbeatable 0.
    putFile(withNumber(withNumber(defaultRecord(), 91, 50), 93, 60).left(95));
    restart();
    EXPECT_EQ(tables().BestTime1, 50);
    EXPECT_EQ(tables().BestTime2, 60);
    EXPECT_EQ(tables().BestTime3, 999);
    // TimeName1 lies at offset 97, past the cut, so it takes the unpadded default name.
    EXPECT_EQ(tables().TimeName1, QStringLiteral("Dorvane"));
    // ShameScore3 at offset 89 lies inside the 95 bytes, so it is read from the file: the default
    // record's 301.
    EXPECT_EQ(tables().ShameScore3, 301);
}

TEST_F(ScoreFileTest, TheCloseBoxLeavesTheFileAsItWasAfterNewScoresAndAClear)
{
    // FameScore1 at offset 43 is changed to 42, so the test can tell whether the close box rewrote
    // the file.
    QByteArray bytes = withNumber(defaultRecord(), 43, 42);
    putFile(bytes);
    restart();
    tables().FameScore1 = 7;
    // The tables are changed and then cleared, and the close box must write neither change.
    setDefaultTables(tables());
    programEnded = 0;
    zuno().close();
    EXPECT_EQ(fileBytes().toHex(), bytes.toHex());
    // programEnded is reset above, so exactly one end is expected from this close.
    EXPECT_EQ(programEnded, 1) << "the run ends, whatever other window is open";
}

TEST_F(ScoreFileTest, AFileThatCannotBeHadLeavesTheDefaultsAndASaveThatFailsSaysWhereAndWhy)
{
    struct Case {
        const char *what;
        std::function<void()> spoil;
        const char *reason;
    };
    const QString file = scoreFile();
    const Case cases[] = {
        {"a folder in the file's place", [&] { QFile::remove(file); QDir().mkdir(file); }, "folder"},
        {"a data folder that is a file",
         [&] {
             // The data folder becomes a plain file, so the folder cannot be created at start-up
             // or at close-down.
             QDir(dataFolder.path()).removeRecursively();
             QFile made(dataFolder.path());
             ASSERT_TRUE(made.open(QIODevice::WriteOnly));
         },
         "cannot be made"},
    };
    for (const Case &c : cases) {
        c.spoil();
        restart();
        EXPECT_TRUE(defaultTables()) << c.what;
        tables().FameScore2 = 5;
        // Only the message raised by the failing save is to be counted.
        dialogs.asked.clear();
        zuno().CloseDown();
        ASSERT_EQ(dialogs.asked.size(), 1) << c.what;
        const QString message = dialogs.asked.front();
        // The message names the file's full path and then the reason, which the case checks with
        // contains.
        EXPECT_TRUE(message.startsWith(QStringLiteral("MsgBox|The score tables could not be saved in ") + file))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QLatin1String("|48|Zuno!"))) << message.toStdString();
        // Undoes either spoiling, removing a file at the folder's path or a folder at the file's
        // path, and then recreates the data folder for the next case.
        QFile::remove(dataFolder.path());
        QDir().rmdir(file);
        QDir().mkpath(dataFolder.path());
    }
}

// ---- The end-of-game evaluation ----

enum class Outcome { Fame, Shame, Time, Praise, WinnerOne, WinnerTwo, WellDone };

// One finished game and the outcome it must get; count goes to TryCount, or to ElapsedSeconds in
// the timed game.
struct EvaluationCase {
    const char *what;
    int16 timed, twoPlayers, level;
    int16 count;      // tries, or seconds in the timed game
    int16 finder;     // in a two-player game, who guessed the word
    Tables before;    // the level's Hall of Fame, Wall of Shame and best time
    Outcome outcome;
};

// Boundaries: a count equal to the best or the worst score is no new record; with best above worst
// the Hall of Fame is checked first; a two-player game never enters the tables; a timed game is
// judged on seconds alone.
const EvaluationCase EvaluationCases[] = {
    {"fewer tries than the best", 0, 0, Level::Intermediate, 150, 0, {200, 201, 999}, Outcome::Fame},
    {"more tries than the worst", 0, 0, Level::Intermediate, 250, 0, {200, 201, 999}, Outcome::Shame},
    {"between best and worst", 0, 0, Level::Intermediate, 60, 0, {40, 90, 999}, Outcome::Praise},
    {"equal to the best is no new best", 0, 0, Level::Intermediate, 40, 0, {40, 90, 999}, Outcome::Praise},
    {"equal to the worst is no new worst", 0, 0, Level::Intermediate, 90, 0, {40, 90, 999}, Outcome::Praise},
    {"best and worst both equal", 0, 0, Level::Beginner, 50, 0, {50, 50, 999}, Outcome::Praise},
    {"Beginner's own entry", 0, 0, Level::Beginner, 99, 0, {100, 101, 999}, Outcome::Fame},
    {"Expert's own entry", 0, 0, Level::Expert, 302, 0, {300, 301, 999}, Outcome::Shame},
    {"a damaged table with best above worst: the best comes first", 0, 0, Level::Expert, 200, 0, {300, 100, 999},
     Outcome::Fame},
    {"two players: player 2 guessed", 0, 1, Level::Intermediate, 10, Players::SecondPlayer, {200, 201, 999},
     Outcome::WinnerTwo},
    {"two players: player 1 guessed, and a record score enters nothing", 0, 1, Level::Intermediate, 10,
     Players::FirstPlayer, {200, 201, 999}, Outcome::WinnerOne},
    {"timed: faster than the best time", 1, 0, Level::Intermediate, 120, 0, {200, 201, 999}, Outcome::Time},
    {"timed: equal to the best time is not better", 1, 0, Level::Intermediate, 120, 0, {200, 201, 120},
     Outcome::WellDone},
    {"timed: slower", 1, 0, Level::Expert, 500, 0, {300, 301, 120}, Outcome::WellDone},
    {"timed: a record number of tries counts for nothing", 1, 0, Level::Beginner, 5, 0, {100, 101, 4},
     Outcome::WellDone},
};

// Each case runs on a fresh score-file fixture with its own program and data folder.
class EvaluationTest : public ScoreFileTest, public ::testing::WithParamInterface<EvaluationCase> {};

TEST_P(EvaluationTest, AFinishedGameGetsOneOutcome)
{
    const EvaluationCase &c = GetParam();
    Zuno &z = zuno();
    ProgramState &s = tables();
    z.CurrentTuneMode = c.timed ? TuneMode::Timed : TuneMode::ShortTunes;
    z.IsTwoPlayer = c.twoPlayers;
    z.SkillLevel = c.level;
    // In a timed game the tries are fixed at 3, so only the seconds can decide the outcome.
    z.TryCount = c.timed ? 3 : c.count;
    z.ElapsedSeconds = c.timed ? c.count : 0;
    z.CurrentPlayer = c.finder;
    z.Player1Name = QStringLiteral("Ann       ");
    z.Player2Name = QStringLiteral("Bob       ");
    z.Player1Wins = 4;
    z.Player2Wins = 7;
    fameEntry(s, c.level).score = c.before.fame;
    shameEntry(s, c.level).score = c.before.shame;
    timeEntry(s, c.level).score = c.before.best;
    // A copy of the tables before judging, against which all nine entries are compared afterwards.
    const ProgramState tablesBefore = s;
    // The label starts as "before" and hidden, so outcomes that leave it alone can be told from
    // those that set it.
    z.lblNana->setCaption(QStringLiteral("before"));
    z.lblNana->setVisible(false);
    // The typed name is all lower case, so the proper-casing of the stored name can be checked.
    dialogs.typed = {QStringLiteral("mary ann o'neill")};
    // Counts clock reads; a message drawn at random has to raise it by one reseed.
    const std::uint64_t reseeds = clockTicks;
    int16 flagWhileOpen = -1;
    // Catches the open flag while the scripted score window is up, to check it is raised around
    // the window.
    windows.scriptedScoreWindow.whileOpen = [&] { flagWhileOpen = s.ScoreWindowOpen; };

    z.CheckScores();

    EXPECT_EQ(z.ScoresEvaluated, 1) << c.what;
    const bool entry = c.outcome == Outcome::Fame || c.outcome == Outcome::Shame || c.outcome == Outcome::Time;
    // Time is the fall-through title here, used only when the outcome is an entry into one of the
    // tables.
    const char *title = c.outcome == Outcome::Fame    ? "For the Best Scores Table"
                        : c.outcome == Outcome::Shame ? "For the Worst Scores Table"
                                                      : "For the Best Times Score Table";
    const QStringList prompt{QStringLiteral("InputBox|Congratulations! Please enter your name|") + QLatin1String(title)};
    EXPECT_EQ(dialogs.asked, entry ? prompt : QStringList()) << c.what;
    EXPECT_EQ(windows.scriptedScoreWindow.opened, entry ? 1 : 0) << c.what;
    if (entry) {
        EXPECT_EQ(flagWhileOpen, 1) << c.what;
        EXPECT_EQ(z.EnteredName, QStringLiteral("mary ann o'neill"));
    }
    EXPECT_EQ(s.ScoreWindowOpen, 0) << c.what;

    // Exactly the one entry of level L changes, to the score and the name in proper case.
    const QString properName = QStringLiteral("Mary Ann O'neill");
    ProgramState before = tablesBefore;
    // Walks all nine entries; only the one for the case's level in the outcome's table may differ
    // from the snapshot, and it must hold the count and the proper-cased name.
    for (int16 level = 1; level <= 3; ++level) {
        for (auto [table, outcome] : {std::pair{&fameEntry, Outcome::Fame}, std::pair{&shameEntry, Outcome::Shame},
                                      std::pair{&timeEntry, Outcome::Time}}) {
            const bool changed = outcome == c.outcome && level == c.level;
            const TableEntry now = table(s, level), was = table(before, level);
            EXPECT_EQ(now.score, changed ? c.count : was.score) << c.what << ", level " << level;
            EXPECT_EQ(now.name, changed ? properName : was.name) << c.what << ", level " << level;
        }
    }

    const bool message = c.outcome == Outcome::Praise || c.outcome == Outcome::WinnerOne || c.outcome == Outcome::WinnerTwo;
    EXPECT_EQ(clockTicks, reseeds + (message ? 1 : 0)) << c.what << ": a message is drawn after a reseed";
    if (message) {
        // The message index drawn after the reseed must fall within 1 to 14 before it is used to
        // index the message arrays.
        ASSERT_GE(z.MessageIndex, 1);
        ASSERT_LE(z.MessageIndex, 14);
    }
    // Fame, Shame and Time outcomes leave the label's caption as "before"; the WellDone text has
    // two spaces before the seconds.
    const QString caption = c.outcome == Outcome::Praise      ? z.PraiseMessages[z.MessageIndex]
                            : c.outcome == Outcome::WinnerOne ? z.WinnerMessages[z.MessageIndex] + z.Player1Name
                            : c.outcome == Outcome::WinnerTwo ? z.WinnerMessages[z.MessageIndex] + z.Player2Name
                            : c.outcome == Outcome::WellDone
                                ? QStringLiteral("Well done, You did it in  %1 Seconds").arg(c.count)
                                : QStringLiteral("before");
    EXPECT_EQ(z.lblNana->Caption(), caption) << c.what;
    EXPECT_EQ(z.lblNana->Visible(), c.outcome == Outcome::WellDone) << c.what;
    // Only the winner's tally rises: 4 to 5 for player one, or 7 to 8 for player two.
    EXPECT_EQ(z.Player1Wins, c.outcome == Outcome::WinnerOne ? 5 : 4) << c.what;
    EXPECT_EQ(z.Player2Wins, c.outcome == Outcome::WinnerTwo ? 8 : 7) << c.what;

    // A second call in the same game does nothing at all.
    const QString shown = z.lblNana->Caption();
    ProgramState after = s;
    dialogs.typed = {QStringLiteral("someone else")};
    // A second judging of the same game must change nothing: no prompt, window, caption, tally,
    // table entry or reseed.
    z.CheckScores();
    EXPECT_EQ(dialogs.asked.size(), entry ? 1 : 0) << c.what;
    EXPECT_EQ(windows.scriptedScoreWindow.opened, entry ? 1 : 0) << c.what;
    EXPECT_EQ(z.lblNana->Caption(), shown) << c.what;
    // 4 + 7 = 11 before judging, plus one if the first call credited a win.
    EXPECT_EQ(z.Player1Wins + z.Player2Wins, 11 + (c.outcome == Outcome::WinnerOne || c.outcome == Outcome::WinnerTwo))
        << c.what;
    EXPECT_TRUE(sameTables(s, after)) << c.what;
    EXPECT_EQ(clockTicks, reseeds + (message ? 1 : 0)) << c.what;
}

// Lets gtest print a failing case by its description instead of its raw bytes.
void PrintTo(const EvaluationCase &c, std::ostream *os) { *os << c.what; }

// Test names are built from the index, since the descriptions hold spaces and other characters
// that gtest does not allow in names.
INSTANTIATE_TEST_SUITE_P(Outcomes, EvaluationTest, ::testing::ValuesIn(EvaluationCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(ScoreFileTest, CancelAtTheNamePromptKeepsTheScoreWithAnEmptyNameAndStillShowsTheWindow)
{
    Zuno &z = zuno();
    z.TryCount = 150;
    // With nothing scripted the prompt counts as cancelled, so the score goes in with an empty
    // name and the window still opens.
    dialogs.typed = {};
    z.CheckScores();
    // 150 tries beats the Intermediate default of 200, so the new entry is FameScore2.
    EXPECT_EQ(tables().FameScore2, 150);
    EXPECT_EQ(tables().FameName2, QString());
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 1);
}

TEST_F(ScoreFileTest, AWonGameIsJudgedOnTheFirstTickOfTheEndDisplayWithTheTriesOfTheGame)
{
    Zuno &z = zuno();
    z.HiddenWord = QStringLiteral("STONE");
    guessStrip.typed = {QStringLiteral("STONE")};
    // With 3 as the best and 4 as the worst, a game won on the second try, 2 tries, enters the
    // Hall of Fame.
    tables().FameScore2 = 3; // only a game of two tries would beat it
    tables().ShameScore2 = 4;
    turn(1);
    turn(2);
    ASSERT_EQ(z.GuessVerdict, Verdict::WordGuessed);
    dialogs.typed = {QStringLiteral("quick")};
    // The first tick of the end display judges the game using the tries counted by the two turns.
    z.Timer1.fire();
    EXPECT_EQ(tables().FameScore2, 2);
    EXPECT_EQ(tables().FameName2, QStringLiteral("Quick"));
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 1);
    z.Timer1.fire();
    z.Timer1.fire();
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 1) << "later ticks of the display do not judge again";
    // Changing levels clears ScoresEvaluated, so the next game will be judged.
    z.ChangeLevels();
    EXPECT_EQ(z.ScoresEvaluated, 0) << "every game is judged once";
}

TEST_F(ScoreFileTest, TheMenuItemShowsTheScoreWindowWithTheFlagRaisedAroundIt)
{
    Zuno &z = zuno();
    int16 flagWhileOpen = -1;
    windows.scriptedScoreWindow.whileOpen = [&] { flagWhileOpen = tables().ScoreWindowOpen; };
    z.mnuHiScore->click();
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 1);
    EXPECT_EQ(flagWhileOpen, 1);
    EXPECT_EQ(tables().ScoreWindowOpen, 0);
}

TEST_F(ScoreFileTest, AGameJudgedUnderTheMenusScoreWindowLeavesTheFlagUpForIt)
{
    // The end display's first tick may fall while the player looks at the tables.
    Zuno &z = zuno();
    z.TryCount = 150;
    std::vector<int16> flagAfterInnerWindow;
    // The inner judging runs only while the first, menu-opened window is up; the window it opens
    // is the second opening.
    windows.scriptedScoreWindow.whileOpen = [&] {
        if (windows.scriptedScoreWindow.opened == 1) {
            z.CheckScores();
            flagAfterInnerWindow.push_back(tables().ScoreWindowOpen);
        }
    };
    z.mnuHiScore->click();
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 2);
    // After the inner window closes, the flag stays up because the outer window is still open.
    EXPECT_EQ(flagAfterInnerWindow, std::vector<int16>{1}) << "the menu's window is still open";
    EXPECT_EQ(tables().ScoreWindowOpen, 0);
}

// The window manager gives the keyboard to a new window's owner when it does
// not activate the window itself. Every box and window that can open over the
// score window must therefore belong to it, not to the main window that the
// score window blocks, or Escape, Enter and the access keys go nowhere.
// Opens each of them over the real score window, answers it, and tells for
// each whether it belonged to the score window.
std::map<std::string, bool> ownersOfTheBoxesOverTheScoreWindow(GameWithRealBoxes &game)
{
    // 150 tries beats the Intermediate best, so the judging step below opens the name prompt and
    // then a second score window.
    Zuno &z = game.program.zuno;
    z.TryCount = 150;

    // Each step waits for its window to be on top and then acts on it; an
    // action that opens a box of its own returns once that box is closed.
    FrmHiScore *tables = nullptr;
    std::map<std::string, bool> belongs;
    const auto ownerIsTables = [&](QWidget *box) {
        // A box belongs to the score window when the score window's own native window is the box's
        // transient parent.
        return tables && box->windowHandle() && box->windowHandle()->transientParent() == tables->windowHandle();
    };
    const auto isTables = [&](QWidget *w) { return w == tables; };
    struct Step {
        std::function<bool(QWidget *)> onTop;
        std::function<void(QWidget *)> act;
    };
    // The steps in order: open the tables and press Clear, answer No to the question, judge a
    // game, type a name, close the new score window, open the guess strip, press Enter in it, then
    // press OK on the tables.
    const std::vector<Step> steps = {
        {[](QWidget *w) { return qobject_cast<FrmHiScore *>(w) != nullptr; },
         [&](QWidget *w) {
             tables = static_cast<FrmHiScore *>(w);
             tables->cmdClear->click();
         }},
        {[](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
         [&](QWidget *w) {
             belongs["the question \"Are you sure?\""] = ownerIsTables(w);
             static_cast<QMessageBox *>(w)->button(QMessageBox::No)->click();
         }},
        // The end display's first tick judges a game while the tables are up.
        {isTables, [&](QWidget *) { z.CheckScores(); }},
        {[](QWidget *w) { return w && !qobject_cast<FrmHiScore *>(w) && w->findChild<QLineEdit *>(); },
         [&](QWidget *w) {
             belongs["the name prompt"] = ownerIsTables(w);
             QLineEdit *edit = w->findChild<QLineEdit *>();
             QTest::keyClicks(edit, QStringLiteral("ada"));
             QTest::keyClick(edit, Qt::Key_Return);
         }},
        {[&](QWidget *w) { return qobject_cast<FrmHiScore *>(w) && w != tables; },
         [&](QWidget *w) {
             belongs["the score window the new entry opens"] = ownerIsTables(w);
             static_cast<FrmHiScore *>(w)->cmdOK->click();
         }},
        // A found pair's display pause may end while the tables are up.
        {isTables, [&](QWidget *) { z.GuessTheWord(); }},
        {[](QWidget *w) { return qobject_cast<FrmGuessTheWord *>(w) != nullptr; },
         [&](QWidget *w) {
             belongs["the guess strip"] = ownerIsTables(w);
             QTest::keyClick(static_cast<FrmGuessTheWord *>(w)->TxtName, Qt::Key_Return);
         }},
        {isTables, [&](QWidget *) { tables->cmdOK->click(); }},
    };
    std::size_t next = 0;
    // Called with whatever window is on top; a step acts only when its own test matches, so
    // windows seen in between are left alone, and the driver reports done once the last step has
    // run.
    const ModalDriver driver("every box over the score window in turn", [&](QWidget *top) {
        if (next < steps.size() && steps[next].onTop(top))
            steps[next++].act(top);
        return next == steps.size();
    });
    z.mnuHiScore->click();

    // If the score window closed early, next stays short of the step count and the map lacks
    // entries.
    EXPECT_EQ(next, steps.size()) << "the score window closed before every box had opened over it";
    return belongs;
}

const std::map<std::string, bool> EveryBoxBelongsToTheScoreWindow = {{"the question \"Are you sure?\"", true},
                                                                    {"the name prompt", true},
                                                                    {"the score window the new entry opens", true},
                                                                    {"the guess strip", true}};

TEST(ScoreWindowOnTheDesktopTest, EveryBoxThatOpensOverTheScoreWindowBelongsToIt)
{
    // The real score window and guess strip are used, while the question and name prompt are the
    // real boxes from QtDialogs.
    GameWithRealBoxes game;
    game.windows.realScoreWindow = true;
    game.windows.realGuessStrip = true;
    EXPECT_EQ(ownersOfTheBoxesOverTheScoreWindow(game), EveryBoxBelongsToTheScoreWindow);
}

// The main window's controls that have a window of their own in the window system.
QStringList controlsWithAWindowOfTheirOwn(QWidget *mainWindow)
{
    QStringList split;
    // Gathers child controls that are not windows yet have their own native window, because the
    // attribute is set or a native id exists; each is listed by class and object name.
    for (QWidget *control : mainWindow->findChildren<QWidget *>())
        if (!control->isWindow() && (control->testAttribute(Qt::WA_NativeWindow) || control->internalWinId()))
            split << QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') + control->objectName();
    return split;
}

// Asking a box for its window handle by winId() marks it native, and Qt then
// gives every control of the box's owner a window of its own as well: the main
// window's menu bar and board became separate windows, painted apart and
// listed among the game's windows, from the first box on.
TEST(ScoreWindowOnTheDesktopTest, TheGamesOwnWindowsLeaveTheMainWindowInOnePiece)
{
    GameWithRealBoxes game;
    game.windows.realAboutBox = true;
    game.windows.realGuessStrip = true;
    game.windows.realScoreWindow = true;
    Zuno &z = game.program.zuno;
    std::map<std::string, QStringList> split;
    {
        // The driver lives only within this block, so it cannot act on the boxes opened later.
        const ModalDriver driver = whenModalIsUp<FrmAbout>([](FrmAbout *box) { QTest::keyClick(box, Qt::Key_Return); });
        z.MnuAbout->click();
    }
    split["after the About box"] = controlsWithAWindowOfTheirOwn(&z);
    {
        const ModalDriver driver = whenModalIsUp<FrmGuessTheWord>(
            [](FrmGuessTheWord *strip) { QTest::keyClick(strip->TxtName, Qt::Key_Return); });
        z.GuessTheWord();
    }
    split["after the guess strip"] = controlsWithAWindowOfTheirOwn(&z);
    EXPECT_EQ(ownersOfTheBoxesOverTheScoreWindow(game), EveryBoxBelongsToTheScoreWindow);
    split["after the boxes over the score window"] = controlsWithAWindowOfTheirOwn(&z);

    // The main window must stay one native window after each of the three kinds of box.
    const std::map<std::string, QStringList> whole = {
        {"after the About box", {}}, {"after the guess strip", {}}, {"after the boxes over the score window", {}}};
    EXPECT_EQ(split, whole);
}

// ---- The score window ----

class ScoreWindowTest : public ::testing::Test {
protected:
    ScoreWindowTest() { setDefaultTables(tables); }
    ProgramState tables;
    ScriptedDialogs dialogs;
};

TEST_F(ScoreWindowTest, EveryControlStandsAtItsPlaceWithItsLook)
{
    FrmHiScore w(nullptr, tables, dialogs);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zuno! Best Scores"));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "no control box";
    // 15 twips to the pixel: 7095 / 15 = 473 and 6420 / 15 = 428.
    EXPECT_EQ(w.size(), QSize(473, 428)) << "7095 x 6420 twips";
    struct Place {
        const char *what;
        QWidget *control;
        QRect twips;
    };
    const Place places[] = {
        {"a2", w.a2, {120, 120, 735, 735}},          {"A3", w.A3, {6240, 120, 735, 735}},
        {"Frame1", w.Frame1, {120, 960, 6855, 1575}}, {"Frame3", w.Frame3, {120, 2640, 6855, 1575}},
        {"Frame2", w.Frame2, {120, 4320, 6855, 1575}}, {"cmdOK", w.cmdOK, {2520, 6000, 1815, 375}},
        {"cmdClear", w.cmdClear, {5160, 6000, 1815, 375}},
        {"Text1", w.Text1, {240, 1320, 2775, 375}},   {"TxtBeg1", w.TxtBeg1, {3000, 1320, 2895, 375}},
        {"txtBsc1", w.txtBsc1, {5880, 1320, 975, 375}}, {"Text3", w.Text3, {240, 1680, 2775, 375}},
        {"txtInt1", w.txtInt1, {3000, 1680, 2895, 375}}, {"txtBsc2", w.txtBsc2, {5880, 1680, 975, 375}},
        {"Text6", w.Text6, {240, 2040, 2775, 375}},   {"txtExp1", w.txtExp1, {3000, 2040, 2895, 375}},
        {"txtBsc3", w.txtBsc3, {5880, 2040, 975, 375}}, {"Text7", w.Text7, {240, 3000, 2775, 375}},
        {"txtTname1", w.txtTname1, {3000, 3000, 2895, 375}}, {"TxtBtime1", w.TxtBtime1, {5880, 3000, 975, 375}},
        {"Text9", w.Text9, {240, 3360, 2775, 375}},   {"txtTname2", w.txtTname2, {3000, 3360, 2895, 375}},
        {"txtBTime2", w.txtBTime2, {5880, 3360, 975, 375}}, {"Text8", w.Text8, {240, 3720, 2775, 375}},
        {"txtTname3", w.txtTname3, {3000, 3720, 2895, 375}}, {"txtBtime3", w.txtBtime3, {5880, 3720, 975, 375}},
        {"Text2", w.Text2, {240, 4680, 2655, 375}},   {"txtbeg2", w.txtbeg2, {3000, 4680, 2895, 375}},
        {"txtwsc1", w.txtwsc1, {5880, 4680, 975, 375}}, {"Text4", w.Text4, {240, 5040, 2655, 375}},
        {"txtInt2", w.txtInt2, {3000, 5040, 2895, 375}}, {"txtwsc2", w.txtwsc2, {5880, 5040, 975, 375}},
        {"Text5", w.Text5, {240, 5400, 2655, 375}},   {"txtExp2", w.txtExp2, {3000, 5400, 2895, 375}},
        {"txtwsc3", w.txtwsc3, {5880, 5400, 975, 375}},
    };
    for (const Place &p : places) {
        // Each control's rectangle is given in twips and converted by pixelRect, the same
        // conversion the size check above relies on.
        EXPECT_EQ(p.control->geometry(), platform::pixelRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.what;
        // Every control, including those inside the frames, is a child of the form and placed in
        // its coordinates.
        EXPECT_EQ(p.control->parentWidget(), w.form) << p.what << ": placed in window coordinates";
    }
    // A1's position is read back in twips.
    EXPECT_EQ(w.A1->Left(), 2880);
    EXPECT_EQ(w.A1->Top(), 120);

    const std::pair<QGroupBox *, const char *> frames[] = {
        {w.Frame1, "Hall of Fame"}, {w.Frame3, "Best Times"}, {w.Frame2, "Wall of Shame"}};
    for (const auto &[frame, caption] : frames) {
        EXPECT_EQ(frame->title(), QLatin1String(caption));
        EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(255, 255, 0)) << caption;
        EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0, 128, 0)) << caption;
        EXPECT_TRUE(frame->font().bold()) << caption;
    }
    const std::pair<QLineEdit *, const char *> headings[] = {
        {w.Text1, "Beginner:"}, {w.Text3, "Intermediate:"}, {w.Text6, "Expert:"}, {w.Text7, "Beginner:"},
        {w.Text9, "Intermediate:"}, {w.Text8, "Expert:"}, {w.Text2, "Beginner:"}, {w.Text4, "Intermediate:"},
        {w.Text5, "Expert:"}};
    for (const auto &[heading, text] : headings) {
        EXPECT_EQ(heading->text(), QLatin1String(text));
        EXPECT_EQ(heading->palette().color(QPalette::Text), QColor(0, 255, 0)) << text << ": headings are green";
        EXPECT_FALSE(heading->hasFrame());
    }
    for (QLineEdit *nameBox : {w.TxtBeg1, w.txtInt1, w.txtExp1, w.txtTname1, w.txtTname2, w.txtTname3, w.txtbeg2,
                               w.txtInt2, w.txtExp2}) {
        EXPECT_EQ(nameBox->palette().color(QPalette::Text), QColor(255, 255, 255));
        EXPECT_EQ(nameBox->palette().color(QPalette::Base), QColor(0, 128, 0));
        EXPECT_TRUE(nameBox->alignment().testFlag(Qt::AlignLeft));
        // The name boxes stay editable; the later real-window test shows that nothing typed in
        // them reaches the tables.
        EXPECT_FALSE(nameBox->isReadOnly()) << "the boxes take typing, though nothing reads it";
    }
    EXPECT_EQ(w.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(w.cmdOK->isDefault());
    EXPECT_EQ(w.cmdClear->text(), QStringLiteral("&Clear Score Table"));
    EXPECT_EQ(w.Timer1.Interval(), 56);
    // The title timer starts only when Form_Load runs.
    EXPECT_FALSE(w.Timer1.Enabled()) << "the title waits for the Load";
}

TEST_F(ScoreWindowTest, TheLoadFillsTheBoxesFromTheTablesAsTheyStand)
{
    tables.FameName2 = QStringLiteral("Anon        ");
    tables.FameScore2 = 7;
    tables.ShameScore3 = -4;
    tables.TimeName1 = QStringLiteral("A name much longer than the file keeps");
    FrmHiScore w(nullptr, tables, dialogs);
    w.Form_Load();
    struct Box {
        QWidget *box;
        const char *text;
    };
    // Names appear as stored, padded or not and long ones whole; numbers carry a leading blank
    // when they are not negative, so 7 shows as " 7" and -4 as "-4".
    const Box boxes[] = {
        {w.TxtBeg1, "Dorvane"}, {w.txtInt1, "Anon        "}, {w.txtExp1, "Dorvane"},
        {w.txtBsc1, " 100"},    {w.txtBsc2, " 7"},          {w.txtBsc3, " 300"},
        {w.txtbeg2, "Anon"},    {w.txtInt2, "Anon"},        {w.txtExp2, "Anon"},
        {w.txtwsc1, " 101"},    {w.txtwsc2, " 201"},        {w.txtwsc3, "-4"},
        {w.txtTname1, "A name much longer than the file keeps"}, {w.txtTname2, "Dorvane"}, {w.txtTname3, "Dorvane"},
        {w.TxtBtime1, " 999"},  {w.txtBTime2, " 999"},      {w.txtBtime3, " 999"},
    };
    for (const Box &b : boxes) {
        const auto *line = qobject_cast<QLineEdit *>(b.box);
        // Score boxes are QTextEdits and name boxes QLineEdits, so the shown text is read
        // accordingly.
        const QString shown = line ? line->text() : static_cast<QTextEdit *>(b.box)->toPlainText();
        EXPECT_EQ(shown, QLatin1String(b.text)) << b.text;
    }
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(w.a2->picture().item, ScorePictures::LogoTile);
    EXPECT_EQ(w.A3->picture().item, ScorePictures::LogoTile);
}

TEST_F(ScoreWindowTest, ANameTooLongForItsBoxShowsItsBeginning)
{
    const QString longName = QStringLiteral("Wolfgang Amadeus Mozart of Salzburg");
    tables.FameName1 = tables.ShameName2 = tables.TimeName3 = longName;
    FrmHiScore w(nullptr, tables, dialogs);
    w.Form_Load();
    w.show();
    // grab() paints the window, and painting settles which part of a line box's text is visible
    // before the check below.
    w.grab(); // a line box settles what part of its text it shows as it paints
    for (QLineEdit *box : {w.TxtBeg1, w.txtInt2, w.txtTname3}) {
        ASSERT_GT(box->fontMetrics().horizontalAdvance(longName), box->width()) << "the name must not fit";
        // Two pixels from the left edge must map to cursor position 0, so the name shows from its
        // first letter.
        EXPECT_EQ(box->cursorPositionAt(QPoint(2, box->height() / 2)), 0)
            << box->text().toStdString() << ": the first letter stands at the box's left edge";
    }
}

TEST_F(ScoreWindowTest, TheTitleWavesForwardAndBackOverFifteenTicks)
{
    FrmHiScore w(nullptr, tables, dialogs);
    w.Form_Load();
    std::vector<int> shown;
    for (int tick = 0; tick < 30; ++tick) {
        w.Timer1.fire();
        shown.push_back(w.A1->picture().item);
    }
    // 15 frames per wave: rising 1 to 8, frame 8 twice, then falling back to 2; 30 ticks make two
    // waves.
    const std::vector<int> cycle{1, 2, 3, 4, 5, 6, 7, 8, 8, 7, 6, 5, 4, 3, 2};
    std::vector<int> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(shown, twice);
    // The width is in twips, 15 per pixel, as in the window size above.
    EXPECT_EQ(w.A1->Width(), 86 * 15) << "the title box sizes itself to its picture";
    w.Form_Load();
    w.Timer1.fire();
    EXPECT_EQ(w.A1->picture().item, 1) << "a new Load starts the title again";
}

TEST_F(ScoreWindowTest, ClearAsksAndOnYesAloneResetsTheTablesAndTheBoxes)
{
    struct Case {
        const char *what;
        int answer;
        bool cleared;
    };
    // No must leave everything as it was; Yes resets the tables and the boxes together.
    for (const Case c : {Case{"No", platform::MsgBoxResult::No, false}, Case{"Yes", platform::MsgBoxResult::Yes, true}}) {
        setDefaultTables(tables);
        tables.FameName1 = QStringLiteral("Quick");
        tables.FameScore1 = 12;
        tables.BestTime3 = 45;
        FrmHiScore w(nullptr, tables, dialogs);
        w.Form_Load();
        dialogs.asked.clear();
        dialogs.pressed = {c.answer};
        w.cmdClear->click();
        EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("MsgBox|Are you sure?|36|Clear Score Table")}) << c.what;
        EXPECT_EQ(tables.FameName1, c.cleared ? QStringLiteral("Dorvane") : QStringLiteral("Quick")) << c.what;
        EXPECT_EQ(tables.FameScore1, c.cleared ? 100 : 12) << c.what;
        EXPECT_EQ(tables.BestTime3, c.cleared ? 999 : 45) << c.what;
        // The name box shows the stored name in both cases, so the boxes are refreshed after a
        // Yes.
        EXPECT_EQ(w.TxtBeg1->text(), tables.FameName1) << c.what;
        EXPECT_EQ(w.txtBsc1->toPlainText(), c.cleared ? QStringLiteral(" 100") : QStringLiteral(" 12")) << c.what;
        EXPECT_EQ(w.txtBtime3->toPlainText(), c.cleared ? QStringLiteral(" 999") : QStringLiteral(" 45")) << c.what;
    }
}

TEST_F(ScoreFileTest, ClearedTablesReachTheFileOnlyThroughExit)
{
    // FameScore2 at offset 45 is set to 60 in the file; Clear resets it to 200 in memory only.
    QByteArray bytes = withNumber(defaultRecord(), 45, 60);
    putFile(bytes);
    restart();
    FrmHiScore w(nullptr, tables(), dialogs);
    w.Form_Load();
    dialogs.pressed = {platform::MsgBoxResult::Yes};
    w.cmdClear->click();
    EXPECT_EQ(tables().FameScore2, 200);
    EXPECT_EQ(fileBytes().toHex(), bytes.toHex()) << "Clear writes nothing";
    zuno().CloseDown();
    EXPECT_EQ(fileBytes().toHex(' '), defaultRecord().toHex(' '));
}

TEST_F(ScoreFileTest, TheRealScoreWindowWavesItsTitleForgetsWhatWasTypedAndClosesWithEnter)
{
    Zuno &z = zuno();
    windows.realScoreWindow = true;
    tables().FameName2 = QStringLiteral("Quick");
    struct Seen {
        bool found = false, flagUp = false, stillOpenAfterEscape = false;
        QString nameAtOpening, typedShows;
        int titleFrame = 0;
    };
    // Sends press and release straight to the widget, with no window-system focus needed.
    auto key = [](QWidget *to, int code, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    };
    auto showAndLook = [&](Seen &seen, bool typeAndShoot) {
        const ModalDriver driver = whenModalIsUp<FrmHiScore>([&, typeAndShoot](FrmHiScore *w) {
            seen.found = true;
            seen.flagUp = tables().ScoreWindowOpen == 1;
            seen.nameAtOpening = w->txtInt1->text();
            if (typeAndShoot) {
                w->txtInt1->setFocus();
                // The box opens showing the start of its name; End goes past it.
                key(w->txtInt1, Qt::Key_End, QString());
                for (QChar ch : QStringLiteral("xy"))
                    key(w->txtInt1, Qt::Key_X + (ch.unicode() - 'x'), QString(ch));
                seen.typedShows = w->txtInt1->text();
            }
            key(w, Qt::Key_Escape, QString(QChar(27)));
            // Escape is sent first, and the window must still be open afterwards.
            seen.stillOpenAfterEscape = w->isVisible();
            // Long enough for several title ticks.
            QTimer::singleShot(400, w, [&, w, typeAndShoot] {
                seen.titleFrame = w->A1->picture().item;
                if (typeAndShoot) {
                    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
                    w->grab().save(QStringLiteral(SCREENSHOT_DIR "/score-window.png"));
                }
                w->cmdOK->setFocus();
                key(w, Qt::Key_Return, QStringLiteral("\r"));
            });
        });
        z.mnuHiScore->click();
    };

    Seen first, second;
    showAndLook(first, true);
    ASSERT_TRUE(first.found);
    EXPECT_TRUE(first.flagUp);
    EXPECT_EQ(first.nameAtOpening, QStringLiteral("Quick"));
    EXPECT_EQ(first.typedShows, QStringLiteral("Quickxy")) << "the boxes take typing";
    EXPECT_TRUE(first.stillOpenAfterEscape) << "OK or Enter is the way out";
    EXPECT_GE(first.titleFrame, 1) << "the title waves under a real timer";
    EXPECT_EQ(tables().ScoreWindowOpen, 0);
    EXPECT_EQ(tables().FameName2, QStringLiteral("Quick")) << "nothing typed reaches the tables";

    showAndLook(second, false);
    ASSERT_TRUE(second.found);
    // The second opening shows the tables' name again, not the letters typed the first time.
    EXPECT_EQ(second.nameAtOpening, QStringLiteral("Quick")) << "what was typed is gone the next time";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Every box of the window takes a paste; an empty clipboard crashed the
// number boxes, and with them a new entry that Exit never got to save.
TEST_F(ScoreFileTest, EveryBoxOfTheRealScoreWindowTakesAPasteAndAClipboardWithNothingDoesNoHarm)
{
    Zuno &z = zuno();
    windows.realScoreWindow = true;
    for (const ClipboardCase &c : clipboardCases()) {
        // Each case offers different clipboard content, including content with nothing in it.
        QGuiApplication::clipboard()->setMimeData(c.offer());
        int boxes = 0;
        QStringList wrong;
        const ModalDriver driver = whenModalIsUp<FrmHiScore>([&](FrmHiScore *w) {
            for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
                const QString before = box->text();
                box->setFocus();
                // Moves the cursor to the end without selecting, so the paste appends rather than
                // replacing the text.
                box->end(false);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                ++boxes;
                if (box->text() != before + c.pasted)
                    wrong << box->text();
            }
            for (QTextEdit *box : w->findChildren<QTextEdit *>()) {
                const QString before = box->toPlainText();
                box->setFocus();
                box->moveCursor(QTextCursor::End);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                ++boxes;
                if (box->toPlainText() != before + c.pasted)
                    wrong << box->toPlainText();
            }
            w->cmdOK->click();
        });
        z.mnuHiScore->click();
        // 27 boxes: 9 heading and 9 name line boxes plus 9 score text boxes.
        EXPECT_EQ(boxes, 27) << c.what;
        EXPECT_TRUE(wrong.isEmpty()) << c.what << ": " << wrong.join(QLatin1Char('|')).toStdString();
    }
    // Clears the clipboard so that later tests do not inherit the last offer.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(tables().FameName1, QStringLiteral("Dorvane")) << "nothing pasted reaches the tables";
}

// ---- Exit ----

TEST_F(ScoreFileTest, ExitByTheMenuAndByTheToolbarSavesTheSameFileAndEndsAtOnce)
{
    struct Case {
        const char *what;
        std::function<void(Zuno &)> exit;
    };
    const Case cases[] = {
        {"the menu item", [](Zuno &z) { z.mnuExit->click(); }},
        {"the toolbar picture", [](Zuno &z) { z.Picture10->click(); }},
    };
    std::vector<QByteArray> saved;
    for (const Case &c : cases) {
        // Each exit path gets a fresh program, so both start from the same file.
        restart();
        Zuno &z = zuno();
        programEnded = 0;
        tables().FameName1 = QStringLiteral("Quick");
        tables().FameScore1 = 12;
        // A game won a moment ago: its end display has not judged it yet.
        z.HiddenWord = QStringLiteral("STONE");
        guessStrip.typed = {QStringLiteral("STONE")};
        // A word guessed on the second turn starts the end display, whose timer has not yet ticked
        // to judge the game.
        turn(1);
        turn(2);
        ASSERT_TRUE(z.Timer1.Enabled()) << c.what;
        clearSequencerLog();
        dialogs.asked.clear();

        c.exit(z);

        EXPECT_EQ(programEnded, 1) << c.what;
        EXPECT_TRUE(sequencerLog().isEmpty()) << c.what << ": no tune";
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.what << ": no question";
        EXPECT_EQ(z.ScoresEvaluated, 0) << c.what << ": the game in progress is dropped unjudged";
        EXPECT_EQ(windows.scriptedScoreWindow.opened, 0) << c.what;
        // Every timer must be stopped, so nothing judges, plays or saves after the program has
        // ended.
        for (const platform::Timer *timer : {&z.Timer1, &z.Timer2, &z.Timer3, &z.Timer4, &z.Timer5})
            EXPECT_FALSE(timer->Enabled()) << c.what << ": nothing ticks after Exit";
        saved.push_back(fileBytes());
    }
    ASSERT_EQ(saved.size(), 2u);
    // Both exits must write byte-identical files.
    EXPECT_EQ(saved[0].toHex(), saved[1].toHex());
    EXPECT_EQ(saved[0].mid(7, 12), name("Quick"));
    // FameScore1 at offset 43: 12 is 0c 00.
    EXPECT_EQ(saved[0].mid(43, 2).toHex(' '), "0c 00");
}

TEST_F(ScoreFileTest, AnExitWhoseSaveFailsSaysSoAndStillEnds)
{
    QFile::remove(scoreFile());
    // A folder in the file's place makes the save fail.
    QDir().mkdir(scoreFile());
    restart();
    programEnded = 0;
    zuno().mnuExit->click();
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked.front().startsWith(QStringLiteral("MsgBox|The score tables could not be saved in ") +
                                                 scoreFile() + QStringLiteral(": it is a folder.")))
        << dialogs.asked.front().toStdString();
    EXPECT_EQ(programEnded, 1);
    // The failed save leaves the folder where the file should be.
    EXPECT_TRUE(QFileInfo(scoreFile()).isDir());
}

// Another copy of the game stopped (Ctrl+Z) while it held the data folder
// alone, or a network home whose lock service does not answer: Exit saves at
// once all the same, and only leaves the sweep of left-overs for another time.
TEST_F(ScoreFileTest, ExitSavesAtOnceWhileAnotherProcessHoldsTheDataFolderAlone)
{
    // Old enough to be swept by a save that has the folder to itself.
    const QString leftOver = QDir(dataFolder.path()).filePath(QStringLiteral("Dazor.DAT.unfinished-save-a1B2c3"));
    {
        QFile file(leftOver);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Dated at twice the age limit, so only the lack of the folder's lock can keep it from
        // being swept.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDuration(-2 * platform::RecordFile::LeftOverAge),
                                     QFileDevice::FileModificationTime));
    }
    QProcess holder;
    // One process from start to end (the shell becomes sleep), so that killing
    // it lets go of the lock.
    holder.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                        QStringLiteral("exec 9<\"$1\" && flock --exclusive 9 && echo held && exec sleep 60"),
                                        QStringLiteral("sh"), dataFolder.path()});
    // Waits for "held", so the lock is certainly taken before Exit is clicked.
    ASSERT_TRUE(holder.waitForReadyRead(5000)) << "flock (util-linux) could not hold the folder";
    // Should Exit wait for the lock after all, the holder lets go after a
    // while, so that the test fails rather than hangs.
    std::promise<void> exitDone;
    // Kills the holder, and with it the lock, if Exit has not finished within 5 s, so a waiting
    // Exit ends the test instead of hanging it.
    std::thread watchdog([pid = holder.processId(), done = exitDone.get_future()] {
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout)
            ::kill(pid_t(pid), SIGKILL);
    });
    tables().FameName2 = QStringLiteral("Held");
    tables().FameScore2 = 42;
    programEnded = 0;
    QElapsedTimer clock;
    clock.start();
    zuno().mnuExit->click();
    const qint64 took = clock.elapsed();
    // Signalling completion lets the watchdog return at once, so the join does not wait the full 5
    // s.
    exitDone.set_value();
    watchdog.join();
    holder.kill();
    holder.waitForFinished(5000);

    // With every core busy and another process writing and flushing 500 MB
    // at a time to the same disk, Exit took up to 290 ms (its own flush); one
    // that waits for the lock takes until the watchdog's 5 s.
    EXPECT_LT(took, 2000) << "ms Exit took: it waited for the folder's lock";
    EXPECT_EQ(programEnded, 1);
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join(QLatin1Char('|')).toStdString();
    const QByteArray saved = fileBytes();
    // FameName2 at offset 19 and FameScore2 at 45, where 42 is 2a 00.
    EXPECT_EQ(saved.mid(19, 12), name("Held"));
    EXPECT_EQ(saved.mid(45, 2).toHex(' '), "2a 00");
    // A save without the folder's lock leaves the old left-over in place.
    EXPECT_TRUE(QFileInfo::exists(leftOver)) << "swept without the folder to itself";
}

TEST(NamePromptTest, TheRealPromptAsksForTheNameUnderItsTableTitleAndTheTableTakesItInProperCase)
{
    GameWithRealBoxes game;
    ScriptedWindows &windows = game.windows;
    Program &program = game.program;
    Zuno &z = program.zuno;
    // 150 tries beats the Intermediate best, so judging asks for a name for the Hall of Fame.
    z.TryCount = 150;

    struct Seen {
        bool found = false;
        QString title, prompt;
    } seen;
    const ModalDriver driver("the name prompt", [&](QWidget *box) {
        // The driver may be called with no window on top, hence the null check.
        auto *edit = box ? box->findChild<QLineEdit *>() : nullptr;
        // Acts only once; after that it keeps reporting done so that no later window is touched.
        if (!edit || seen.found)
            return seen.found;
        seen.found = true;
        seen.title = box->windowTitle();
        if (auto *label = box->findChild<QLabel *>())
            seen.prompt = label->text();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ada lovelace"));
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    });
    z.CheckScores();

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, QStringLiteral("For the Best Scores Table"));
    EXPECT_EQ(seen.prompt, QStringLiteral("Congratulations! Please enter your name"));
    EXPECT_EQ(z.EnteredName, QStringLiteral("ada lovelace"));
    // The stored name is the typed one in proper case, with each word's first letter upper case.
    EXPECT_EQ(program.shared.FameName2, QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(program.shared.FameScore2, 150);
    EXPECT_EQ(windows.scriptedScoreWindow.opened, 1);
}
