// The hidden word: word lists and messages, the word draw, user words, the
// guess and its verdicts, the end-of-game display and the wrong-guess pause.
#include "clipboard_offers.h"
#include "scripted_services.h"
#include "zuno_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

namespace {

// Answers draws from a script (then from the seeded sequence) and records the
// order of draws (D) and clock reseeds (R).
class ScriptedRandom : public platform::Random {
public:
    // The base generator gets a clock function that returns 1 on every call. Once the script runs
    // out, draws therefore come from a sequence that does not depend on the real time.
    ScriptedRandom() : Random(3, [] { return std::uint64_t(1); }) {}
    // Every call appends 'D' before choosing its source, so the trace counts scripted draws and
    // fallback draws alike.
    float next() override
    {
        trace += 'D';
        // An empty script falls back to the base sequence instead of failing, so start-up draws
        // made before a test fills the script still get values.
        if (values.empty())
            return Random::next();
        const float value = values.front();
        values.pop_front();
        return value;
    }
    // It records 'R' and then still reseeds the base, so the fallback sequence behaves as it would
    // without the script.
    void randomize() override
    {
        trace += 'R';
        Random::randomize();
    }
    // The scripted draws, taken from the front in the order they were pushed; tests check that
    // none are left over.
    std::deque<float> values;
    // One letter per event in call order, e.g. "RDD" for a reseed followed by two draws.
    std::string trace;
};

// The uniform draw that a random integer 1..n turns into k.
float drawOf(int k, int n) { return (float(k) - 0.5f) / float(n); }

// The names are padded with blanks to ten characters and appear unchanged in prompts and captions,
// e.g. "Ann       - Your Word" in the end display.
const QString Ann = QStringLiteral("Ann       ");
const QString Bob = QStringLiteral("Bob       ");

// The search starts at begin() + 1. An empty word is rejected before each search because the lists
// hold empty slots that an empty word would otherwise match.
bool isListWord(const Zuno &z, const QString &word)
{
    for (const auto *list : {&z.FiveLetterWords, &z.SixLetterWords, &z.SevenLetterWords})
        if (!word.isEmpty() && std::find(list->begin() + 1, list->end(), word) != list->end())
            return true;
    return false;
}

// Tiles of the board in the given state, or not in it.
std::vector<int> tilesWhere(const Zuno &z, const std::function<bool(int)> &test)
{
    // The tiles are collected from 1 to TileCount, so the result is always in ascending order and
    // can be compared with a sorted vector.
    std::vector<int> tiles;
    for (int i = 1; i <= z.TileCount; ++i)
        if (test(i))
            tiles.push_back(i);
    return tiles;
}

// Only face-down tiles are checked; cleared, shown or displayed tiles are ignored. A board with no
// face-down tile passes for either value of enabled.
bool allFaceDownEnabled(const Zuno &z, bool enabled)
{
    for (int i = 1; i <= z.TileCount; ++i)
        if (z.TileStates[i] == FaceDown && z.G[i]->isEnabled() != enabled)
            return false;
    return true;
}

} // namespace

// Shared helpers for the word tests, built on the ZunoTest fixture that supplies zuno(), turn(),
// the scripted dialogs and the guess strip.
class WordTest : public ZunoTest {
protected:
    // Both tiles of the pair whose first tile is given: a find that earns a guess.
    void findPair(int first)
    {
        // The second turn completes the try. For a pair this is the point at which the guess strip
        // opens.
        turn(first);
        turn(first + 1);
    }
    // The fields are set directly rather than through the menus, so no new game starts. The fixed
    // words ALPHA and BRAVO let the tests tell whose word a guess matched.
    void playTwoPlayers()
    {
        Zuno &z = zuno();
        z.IsTwoPlayer = 1;
        z.Player1Name = Ann;
        z.Player2Name = Bob;
        z.Player1Word = QStringLiteral("ALPHA");
        z.Player2Word = QStringLiteral("BRAVO");
    }
    // Looks up an entry such as "FileName=74.MID" in the sequencer log, which the tests clear
    // first so that only the steps under test are seen.
    bool logHas(const char *entry) { return sequencerLog().contains(QString::fromLatin1(entry)); }
};

// ---- Word lists and message tables ----

struct ListCase {
    const char *name;
    // A pointer to member that picks one of the three word lists out of ZunoState, so that one
    // loop can check all three lists.
    OneBased<QString, 302> ZunoState::*list;
    int length;
    // Slots that must hold an empty string.
    std::set<int> emptySlots;
    // The words that appear twice, each with its two slots.
    std::map<QString, std::pair<int, int>> doubles;
    // The number of distinct words, with each double counted once. Five letters: 301 slots − 0
    // empty − 2 doubles = 299. Six letters: 301 − 5 − 2 = 294. Seven letters: 301 − 2 − 2 = 297.
    int distinct;
    const char *first, *last;
};

TEST_F(WordTest, EveryListHoldsWordsOfItsLengthWithItsEmptySlotsAndDoubles)
{
    const ListCase cases[] = {
        {"five", &ZunoState::FiveLetterWords, 5, {}, {{"FLUTE", {14, 112}}, {"UNTIL", {243, 245}}}, 299, "STONE", "ZONAL"},
        {"six", &ZunoState::SixLetterWords, 6, {86, 87, 88, 220, 221}, {{"IMMUNE", {38, 165}}, {"HUNTER", {51, 158}}}, 294,
         "BLANCH", "VESTRY"},
        {"seven", &ZunoState::SevenLetterWords, 7, {205, 279}, {{"MANAGER", {18, 189}}, {"PLASTIC", {100, 236}}}, 297,
         "HABITAT", "VAGRANT"},
    };
    const Zuno &z = zuno();
    std::map<QString, const char *> listOf;
    for (const ListCase &c : cases) {
        // Applies the member pointer to the game's state to reach the list for this case.
        const auto &list = z.*c.list;
        // For length 5 the pattern is ^[A-Z]{5}$: exactly five capital letters and nothing else.
        const QRegularExpression shape(QStringLiteral("^[A-Z]{%1}$").arg(c.length));
        std::map<QString, std::vector<int>> slotsOf;
        // Only slots 1 to 301 are reachable by a draw; slot 302 is checked on its own below.
        for (int slot = 1; slot <= 301; ++slot) {
            if (c.emptySlots.count(slot)) {
                EXPECT_EQ(list[slot], QString()) << c.name << " slot " << slot;
                continue;
            }
            EXPECT_TRUE(shape.match(list[slot]).hasMatch()) << c.name << " slot " << slot << ": " << list[slot].toStdString();
            slotsOf[list[slot]].push_back(slot);
        }
        EXPECT_EQ(list[302], QString()) << c.name << ": the slot no draw reaches";
        EXPECT_EQ(list[1], QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(list[301], QString::fromLatin1(c.last)) << c.name;
        // Because the doubles collapse into one map key, this count and the per-word slot check
        // below together prove that no other word repeats.
        EXPECT_EQ(int(slotsOf.size()), c.distinct) << c.name;
        for (const auto &[word, wordSlots] : slotsOf) {
            const auto twice = c.doubles.find(word);
            if (twice == c.doubles.end()) {
                EXPECT_EQ(wordSlots.size(), 1u) << c.name << ": " << word.toStdString();
            } else {
                EXPECT_EQ(wordSlots, (std::vector<int>{twice->second.first, twice->second.second})) << word.toStdString();
            }
            // One map across all three lists. A failed emplace returns the existing entry, which
            // names the list where the word was already seen.
            const auto [where, added] = listOf.emplace(word, c.name);
            EXPECT_TRUE(added) << word.toStdString() << " stands in " << where->second << " and " << c.name;
        }
    }
    // These spot checks pin the slots used by the scripted draws below. Slots 204 and 206 sit on
    // either side of the empty seven-letter slot 205.
    EXPECT_EQ(z.FiveLetterWords[207], QStringLiteral("FUNNY"));
    EXPECT_EQ(z.SixLetterWords[222], QStringLiteral("PATROL"));
    EXPECT_EQ(z.SevenLetterWords[204], QStringLiteral("ODOACER"));
    EXPECT_EQ(z.SevenLetterWords[206], QStringLiteral("ODYSSEY"));
}

TEST_F(WordTest, MessageTablesKeepTheirBlanksAndSeparators)
{
    const Zuno &z = zuno();
    // Each of the 37 taunts must hold text, because the taunt draw can pick any index from 1 to
    // 37.
    for (int k = 1; k <= 37; ++k)
        EXPECT_FALSE(z.TauntMessages[k].isEmpty()) << "taunt " << k;
    const std::pair<int, const char *> taunts[] = {
        {1, "No way Jose!"}, {2, "NA  NA  N'NA  NA  NA"}, {10, "0BO 110X !"}, {21, "It's a toughie - isn't it?"},
        {28, "Keep going...Keep going!"}, {37, "You must be joking!"}};
    for (const auto &[k, text] : taunts)
        EXPECT_EQ(z.TauntMessages[k], QString::fromLatin1(text)) << "taunt " << k;

    for (int k = 1; k <= 14; ++k) {
        EXPECT_FALSE(z.PraiseMessages[k].isEmpty()) << k;
        // Only message 8 is joined with a comma, so WinnerMessages[8] "Your'e the winner, "
        // implies PraiseMessages[8] is "Your'e the winner".
        const QString separator = k == 8 ? QStringLiteral(", ") : QStringLiteral(" - ");
        EXPECT_EQ(z.WinnerMessages[k], z.PraiseMessages[k] + separator) << "winner message " << k;
    }
    EXPECT_EQ(z.WinnerMessages[8], QStringLiteral("Your'e the winner, "));
    EXPECT_EQ(z.PraiseMessages[1], QStringLiteral("Correctamundo"));
    EXPECT_EQ(z.PraiseMessages[14], QStringLiteral("Brillo!"));
}

TEST_F(WordTest, FillingTheTablesAgainChangesNothing)
{
    Zuno &z = zuno();
    // A copy of the state part of the game, taken before the refill, to compare each table
    // against.
    const ZunoState before = z;
    z.Wordlist();
    EXPECT_EQ(z.FiveLetterWords, before.FiveLetterWords);
    EXPECT_EQ(z.SixLetterWords, before.SixLetterWords);
    EXPECT_EQ(z.SevenLetterWords, before.SevenLetterWords);
    EXPECT_EQ(z.TauntMessages, before.TauntMessages);
    EXPECT_EQ(z.WinnerMessages, before.WinnerMessages);
    EXPECT_EQ(z.PraiseMessages, before.PraiseMessages);
}

// ---- The word draw ----

TEST_F(WordTest, TheFirstGameOfARunHasADrawnWordBehindTheBoard)
{
    // The fixture has already started a game, so the draw made at start-up is what this test
    // inspects.
    const Zuno &z = zuno();
    EXPECT_TRUE(isListWord(z, z.HiddenWord)) << z.HiddenWord.toStdString();
    EXPECT_LE(z.HiddenWord.size(), 6) << "Intermediate draws five- and six-letter words";
    EXPECT_EQ(z.txtWord->Text(), z.HiddenWord);
    // A one-player start leaves both player words empty.
    EXPECT_EQ(z.Player1Word, QString());
    EXPECT_EQ(z.Player2Word, QString());
}

// The slot is the integer that the slot draw is scripted to produce, from 1 to 301.
struct Draw { int lengthClass, slot; }; // lengthClass 0: Beginner draws none

struct DrawCase {
    const char *what;
    int16 level;
    int16 twoPlayers;
    std::vector<Draw> draws;
    const char *hidden, *player1, *player2;
    // The expected trace of reseeds (R) and draws (D) that Dictionary makes, starting from a
    // cleared trace.
    const char *trace;
    // The expected WordLengthClass and WordIndex afterwards. These are the values of the last
    // draw, including for two players.
    int16 lastClass, lastIndex;
};

// A worked example, the first two-player case: one reseed, then player 2's draws, class 2 slot 86
// (empty) and class 3 slot 18 (MANAGER); then player 1's, class 3 slot 279 (empty) and class 1
// slot 14 (FLUTE). That gives "R" followed by eight D's, and a final class of 1 with index 14.
const DrawCase DrawCases[] = {
    {"beginner takes the five-letter list without a class", Level::Beginner, 0, {{0, 207}}, "FUNNY", nullptr, nullptr,
     "RD", 9, 207},
    {"beginner reaches slot 301", Level::Beginner, 0, {{0, 301}}, "ZONAL", nullptr, nullptr, "RD", 9, 301},
    {"intermediate redraws every empty six-letter slot, reseeding first", Level::Intermediate, 0,
     {{2, 86}, {2, 87}, {2, 88}, {2, 220}, {2, 221}, {1, 301}}, "ZONAL", nullptr, nullptr, "RDDRDDRDDRDDRDDRDD", 1, 301},
    {"intermediate class 2 is the six-letter list", Level::Intermediate, 0, {{2, 222}}, "PATROL", nullptr, nullptr, "RDD",
     2, 222},
    {"expert redraws the empty seven-letter slots", Level::Expert, 0, {{3, 205}, {3, 279}, {3, 1}}, "HABITAT", nullptr,
     nullptr, "RDDRDDRDD", 3, 1},
    {"expert: an empty six-letter slot, then the seven-letter list", Level::Expert, 0, {{2, 221}, {3, 301}}, "VAGRANT",
     nullptr, nullptr, "RDDRDD", 3, 301},
    {"two players: player 2 first, one reseed for both words", Level::Expert, 1,
     {{2, 86}, {3, 18}, {3, 279}, {1, 14}}, nullptr, "FLUTE", "MANAGER", "RDDDDDDDD", 1, 14},
    {"two players at intermediate", Level::Intermediate, 1, {{2, 220}, {2, 38}, {1, 112}}, nullptr, "FLUTE", "IMMUNE",
     "RDDDDDD", 1, 112},
};

// These tests build their own Program so that a ScriptedRandom can stand in for the generator from
// the first draw onward.
class WordDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WordDrawTest, DrawsFollowTheLevelAndRepeatOnEmptySlots)
{
    const DrawCase &c = GetParam();
    ScriptedRandom random;
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    z.SkillLevel = c.level;
    z.IsTwoPlayer = c.twoPlayers;
    // Sentinel values. Any field that Dictionary does not write keeps its "KEPT" value, which the
    // checks below expect.
    z.HiddenWord = QStringLiteral("KEPT");
    z.Player1Word = QStringLiteral("KEPT1");
    z.Player2Word = QStringLiteral("KEPT2");
    z.txtWord->setText(QStringLiteral("BEFORE"));
    // Nine is not a class any level draws, so a Beginner case that ends with class 9 proves that
    // no class was drawn.
    z.WordLengthClass = 9;
    // Expert picks among three length classes, the other levels among two. For example, drawOf(2,
    // 3) = 1.5 / 3 = 0.5, which lands in the middle of the second third.
    const int classes = c.level == Level::Expert ? 3 : 2;
    for (const Draw &d : c.draws) {
        if (d.lengthClass)
            random.values.push_back(drawOf(d.lengthClass, classes));
        random.values.push_back(drawOf(d.slot, 301));
    }
    // Clears the reseeds and draws made by program.start(), so only those made by Dictionary are
    // compared.
    random.trace.clear();

    z.Dictionary();

    EXPECT_EQ(random.trace, c.trace);
    // A leftover value would mean Dictionary drew fewer times than the script expects. A shortfall
    // shows up in the trace as extra D's that came from the fallback sequence.
    EXPECT_TRUE(random.values.empty()) << "every scripted draw is used";
    EXPECT_EQ(z.HiddenWord, QString::fromLatin1(c.hidden ? c.hidden : "KEPT"));
    EXPECT_EQ(z.Player1Word, QString::fromLatin1(c.player1 ? c.player1 : "KEPT1"));
    EXPECT_EQ(z.Player2Word, QString::fromLatin1(c.player2 ? c.player2 : "KEPT2"));
    EXPECT_EQ(z.txtWord->Text(), QString::fromLatin1(c.hidden ? c.hidden : "BEFORE"))
        << "only a one-player draw puts its word behind the board";
    EXPECT_EQ(z.WordLengthClass, c.lastClass);
    EXPECT_EQ(z.WordIndex, c.lastIndex);
}

// Lets gtest print a case by its description instead of its raw bytes.
void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.what; }

// The descriptions contain blanks and so cannot be gtest parameter names; the cases are numbered
// instead.
INSTANTIATE_TEST_SUITE_P(Levels, WordDrawTest, ::testing::ValuesIn(DrawCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// ---- User words ----

struct UserWordCase {
    const char *what;
    int16 level;
    // The entries returned by successive input boxes, in order.
    std::vector<const char *> typed;
    // The answers returned by successive message boxes, in order.
    std::vector<int> pressed;
    const char *asked; // A: player 1's box, B: player 2's box, Q: the question
    bool computerWords;
    const char *player1Word, *player2Word;
};

// In the first case player 1 types "tree", which becomes player 2's word TREE. Player 2 then types
// "a b", which becomes player 1's word "A B"; its inner blank is kept.
const UserWordCase UserWordCases[] = {
    {"both type: each word goes to the other player, in upper case", Level::Expert, {"tree", "a b"}, {}, "AB", false,
     "A B", "TREE"},
    {"player 1 answers No and is asked again", Level::Intermediate, {"", "tree", "stone"}, {platform::MsgBoxResult::No},
     "AQAB", false, "STONE", "TREE"},
    {"player 2 answers No and is asked again; player 1's entry stays", Level::Intermediate, {"tree", "", "stone"},
     {platform::MsgBoxResult::No}, "ABQB", false, "STONE", "TREE"},
    {"player 1 answers Yes: both words are drawn", Level::Beginner, {""}, {platform::MsgBoxResult::Yes}, "AQ", true,
     nullptr, nullptr},
    {"player 2 answers Yes: both words are drawn", Level::Expert, {"tree", ""}, {platform::MsgBoxResult::Yes}, "ABQ",
     true, nullptr, nullptr},
    {"the maximum is advice only: ten letters and a single blank stand", Level::Beginner, {"abcdefghij", " "}, {}, "AB",
     false, " ", "ABCDEFGHIJ"},
};

class UserWordTest : public WordTest, public ::testing::WithParamInterface<UserWordCase> {};

TEST_P(UserWordTest, EachPlayerTypesTheOthersWordOrFallsBackToDrawnWords)
{
    const UserWordCase &c = GetParam();
    Zuno &z = zuno();
    playTwoPlayers();
    z.mnuUserWord->setEnabled(true); // as a two-player set-up leaves it
    z.SkillLevel = c.level;
    for (const char *entry : c.typed)
        dialogs.typed.push_back(QString::fromLatin1(entry));
    for (int answer : c.pressed)
        dialogs.pressed.push_back(answer);
    // The count is taken before the click, because the menu item starts a game of its own.
    const int16 games = z.GamesStarted;

    z.mnuUserWord->click();

    // The maximum in the prompt is 4 + SkillLevel. The last case shows the game accepts longer
    // entries all the same.
    const QString prompt = QStringLiteral("  Enter your word.  -  (Max. %1 characters)   ").arg(4 + c.level);
    QStringList expected;
    // The asked letters are turned into the exact dialog log entries. The box for one player
    // carries the other player's name with the look-away line.
    for (const char *step = c.asked; *step; ++step) {
        switch (*step) {
        case 'A': expected << "InputBox|" + Ann + prompt + '|' + Bob + "  -   PLEASE LOOK AWAY"; break;
        case 'B': expected << "InputBox|" + Bob + prompt + '|' + Ann + "  -   PLEASE LOOK AWAY"; break;
        default: expected << QStringLiteral("MsgBox|Use computer generated words?|36|ZUNO!"); break;
        }
    }
    EXPECT_EQ(dialogs.asked, expected) << c.what;
    EXPECT_EQ(z.GamesStarted, games + 1) << "the item starts a new game";
    EXPECT_EQ(z.WordSource, c.computerWords ? Source::ComputerWords : Source::UserWords) << c.what;
    EXPECT_EQ(z.mnuComputerWord->Checked(), c.computerWords) << c.what;
    EXPECT_EQ(z.mnuUserWord->Checked(), !c.computerWords) << c.what;
    // Drawn words are random here, so only their membership in a list is checked.
    if (c.computerWords) {
        EXPECT_TRUE(isListWord(z, z.Player1Word)) << z.Player1Word.toStdString();
        EXPECT_TRUE(isListWord(z, z.Player2Word)) << z.Player2Word.toStdString();
    } else {
        EXPECT_EQ(z.Player1Word, QString::fromLatin1(c.player1Word)) << c.what;
        EXPECT_EQ(z.Player2Word, QString::fromLatin1(c.player2Word)) << c.what;
    }
    EXPECT_EQ(z.txtWord->Text(), z.Player1Word) << "player 1 begins with their word behind the board";
}

void PrintTo(const UserWordCase &c, std::ostream *os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(Answers, UserWordTest, ::testing::ValuesIn(UserWordCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(WordTest, NoWordPromptAsksOnOnceTheGameIsQuitting)
{
    // Once the application quits, every box returns at once and empty; a
    // prompt that asks until it gets a word would spin there for ever.
    Zuno &z = zuno();
    z.IsTwoPlayer = 1;
    // With quitAfter 0 the quit happens before the first box; with 1 it happens after one box.
    for (int quitAfter : {0, 1}) {
        dialogs.asked.clear();
        dialogs.typed = {QStringLiteral("apple")};
        dialogs.quitAfter = quitAfter;
        EXPECT_NO_THROW(z.GetUserWords()) << "quitting after " << quitAfter << " boxes";
        // For example, quitAfter 1 allows at most three logged dialogs: the one before quitting,
        // and one prompt and one question after it.
        EXPECT_LE(dialogs.asked.size(), quitAfter + 2) << "one prompt and one question at most once quitting";
    }
}

TEST_F(WordTest, ALonePlayerWithUserWordsPlaysForTheWordTypedForPlayerOne)
{
    // Reachable when a two-player game was left through the timed game: the
    // item stays enabled in a one-player game.
    Zuno &z = zuno();
    z.Player1Name = Ann;
    z.Player2Name = Bob;
    z.mnuUserWord->setEnabled(true);
    const QString before = z.HiddenWord;
    // With two boxes, the second entry becomes player 1's word, the same rule as in the two-player
    // cases. That is why "secret", not "from ann", ends up as the hidden word.
    dialogs.typed = {QStringLiteral("from ann"), QStringLiteral("secret")};
    z.mnuUserWord->click();
    // Both entries are non-empty, so the question about computer words is never asked.
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(z.HiddenWord, QStringLiteral("SECRET")) << "not the word of the game before, " << before.toStdString();
    EXPECT_EQ(z.txtWord->Text(), QStringLiteral("SECRET"));
}

TEST_F(WordTest, ComputerWordsStartANewGameEvenWhenAlreadyChosen)
{
    Zuno &z = zuno();
    // The item is clicked from both starting sources, to show that choosing the source already in
    // force still starts a game.
    for (int16 source : {Source::ComputerWords, Source::UserWords}) {
        z.WordSource = source;
        z.mnuComputerWord->setChecked(source == Source::ComputerWords);
        z.mnuUserWord->setChecked(source == Source::UserWords);
        const int16 games = z.GamesStarted;
        clearSequencerLog();
        z.mnuComputerWord->click();
        EXPECT_EQ(z.GamesStarted, games + 1) << "source " << source;
        // The new game's sequencer entry proves that a game really started, and not just that the
        // ticks moved.
        EXPECT_TRUE(logHas("FileName=75.MID")) << "source " << source;
        EXPECT_EQ(z.WordSource, Source::ComputerWords);
        EXPECT_TRUE(z.mnuComputerWord->Checked());
        EXPECT_FALSE(z.mnuUserWord->Checked());
        EXPECT_TRUE(dialogs.asked.isEmpty()) << "drawn words ask nothing";
        EXPECT_TRUE(isListWord(z, z.HiddenWord));
        EXPECT_EQ(z.txtWord->Text(), z.HiddenWord);
    }
}

// ---- The guess ----

struct GuessCase {
    const char *what;
    int first, second;                 // the two tiles of the try
    std::optional<QString> typed;      // nullopt: the strip closed without Enter
    int16 verdict;
};

// Matching ignores case but not blanks: "stone" wins, while "STONE " with a trailing blank loses.
// Tiles 23 with 5, and 7 with 24, show that a wild-card try also opens the strip.
const GuessCase GuessCases[] = {
    {"the word", 1, 2, QStringLiteral("STONE"), Verdict::WordGuessed},
    {"the word in lower case", 1, 2, QStringLiteral("stone"), Verdict::WordGuessed},
    {"a trailing blank makes it wrong", 1, 2, QStringLiteral("STONE "), Verdict::WrongGuess},
    {"another word", 1, 2, QStringLiteral("STORM"), Verdict::WrongGuess},
    {"Enter on an empty strip is no guess", 1, 2, QString(), Verdict::PlayOn},
    {"a strip closed without Enter does not judge the last guess again", 1, 2, std::nullopt, Verdict::PlayOn},
    {"a wild-card try earns a guess too", 23, 5, QStringLiteral("stone"), Verdict::WordGuessed},
    {"a wrong guess after a wild-card try", 7, 24, QStringLiteral("ST"), Verdict::WrongGuess},
};

class GuessTest : public WordTest, public ::testing::WithParamInterface<GuessCase> {};

TEST_P(GuessTest, AGuessIsJudgedAndTheClearedTilesStandAsideMeanwhile)
{
    const GuessCase &c = GetParam();
    Zuno &z = zuno();
    z.HiddenWord = QStringLiteral("STONE");
    // A guess of an earlier pair, still in GuessText.
    program->shared.GuessText = QStringLiteral("STONE");
    // One scripted strip answer per case, used by the single opening that the try causes.
    guessStrip.typed = {c.typed};
    std::vector<int> hiddenWhileOpen;
    // This runs while the strip is up. It records which tiles are hidden at that moment and checks
    // that these are exactly the tiles in the Cleared state or beyond.
    guessStrip.whileOpen = [&] {
        hiddenWhileOpen = tilesWhere(z, [&](int i) { return !z.G[i]->Visible(); });
        EXPECT_EQ(hiddenWhileOpen, tilesWhere(z, [&](int i) { return z.TileStates[i] >= Cleared; })) << c.what;
    };
    turn(c.first);
    // The log is cleared between the two turns, so the jingle checks see only what the second turn
    // and the verdict log.
    clearSequencerLog();
    turn(c.second);

    EXPECT_EQ(guessStrip.opened, 1) << c.what;
    // The tiles taken off are just the two tiles of this try, in ascending order as tilesWhere
    // returns them. For example, try 23 then 5 gives {5, 23}.
    EXPECT_EQ(hiddenWhileOpen, (std::vector<int>{std::min(c.first, c.second), std::max(c.first, c.second)})) << c.what;
    EXPECT_EQ(z.GuessVerdict, c.verdict) << c.what;
    for (int tile : {c.first, c.second}) {
        // After the strip closes the cleared tiles show again, but they stay disabled.
        EXPECT_TRUE(z.G[tile]->Visible()) << c.what << ": tile " << tile << " stands again";
        EXPECT_FALSE(z.G[tile]->isEnabled()) << c.what << ": tile " << tile;
    }
    const bool right = c.verdict == Verdict::WordGuessed, wrong = c.verdict == Verdict::WrongGuess;
    // Entry 74.MID is logged only for a right guess and 73.MID only for a wrong one; a non-guess
    // logs neither.
    EXPECT_EQ(logHas("FileName=74.MID"), right) << c.what;
    EXPECT_EQ(logHas("FileName=73.MID"), wrong) << c.what;
    // The end-display timer runs only after a win. Its interval is 9000 in every case, so the
    // first tick of the end display comes 9000 ms after the guess.
    EXPECT_EQ(z.Timer1.Enabled(), right) << c.what;
    EXPECT_EQ(z.Timer1.Interval(), 9000);
    // The wrong-guess pause runs only after a wrong guess.
    EXPECT_EQ(z.Timer4.Enabled(), wrong) << c.what;
    EXPECT_FALSE(z.Timer3.Enabled()) << c.what;
    // Only a guess that is no guess lets play go on at once.
    EXPECT_TRUE(allFaceDownEnabled(z, c.verdict == Verdict::PlayOn)) << c.what;
}

void PrintTo(const GuessCase &c, std::ostream *os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(Verdicts, GuessTest, ::testing::ValuesIn(GuessCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

struct HeldCase {
    const char *what;
    int16 finder;
    const char *typed;
    int16 verdict;
};

TEST_F(WordTest, TwoPlayersGuessTheFindersOwnWord)
{
    const HeldCase cases[] = {
        {"player 1 types their own word", Players::FirstPlayer, "alpha", Verdict::WordGuessed},
        {"player 1 types player 2's word", Players::FirstPlayer, "BRAVO", Verdict::WrongGuess},
        {"player 2 types their own word", Players::SecondPlayer, "BRAVO", Verdict::WordGuessed},
        {"player 2 types player 1's word", Players::SecondPlayer, "ALPHA", Verdict::WrongGuess},
    };
    for (const HeldCase &c : cases) {
        Zuno &z = zuno();
        // A fresh game for each case, so the state left by the case before (verdict, timers,
        // cleared tiles) does not leak in.
        z.ChangeLevels();
        playTwoPlayers();
        // The finder is set before the pair is found, so the guess is judged against this player's
        // own word.
        z.CurrentPlayer = c.finder;
        guessStrip.typed = {QString::fromLatin1(c.typed)};
        int16 onTurnWhileOpen = -1;
        guessStrip.whileOpen = [&] { onTurnWhileOpen = z.CurrentPlayer; };
        // Tiles 3 and 4 are used rather than 1 and 2; the pairing rule of findPair holds either
        // way.
        findPair(3);
        EXPECT_EQ(onTurnWhileOpen, 1 - c.finder) << c.what << ": the turn is passed before the guess";
        EXPECT_EQ(z.GuessVerdict, c.verdict) << c.what;
    }
}

struct TickCase {
    const char *what;
    const char *typed;
    bool openAfterGuess;
};

TEST_F(WordTest, ATickOfTheDisplayPauseWhileTheStripIsUpOpensTheBoardBehindIt)
{
    const TickCase cases[] = {
        {"no guess: the board stays open", "", true},
        {"a wrong guess locks it again", "WRONG", false},
        {"a right guess locks it: the game is won", "STONE", false},
    };
    for (const TickCase &c : cases) {
        Zuno &z = zuno();
        z.ChangeLevels();
        z.HiddenWord = QStringLiteral("STONE");
        guessStrip.typed = {QString::fromLatin1(c.typed)};
        guessStrip.whileOpen = [&] {
            // The display pause started by the try is still running while the strip is up.
            EXPECT_TRUE(z.Timer3.Enabled()) << "the judging tick has not yet stopped the pause";
            // Firing the pause by hand stands for it running out under the strip. That tick opens
            // the face-down tiles and stops the pause, while the strip is still waiting.
            z.Timer3.fire();
            EXPECT_TRUE(allFaceDownEnabled(z, true)) << c.what;
            EXPECT_FALSE(z.Timer3.Enabled()) << c.what;
            EXPECT_FALSE(z.G[1]->Visible()) << c.what << ": the cleared tiles still stand aside";
        };
        findPair(1);
        // After the strip closes, only an empty guess leaves the board open. A wrong guess locks
        // it for the pause, and a right guess locks it for the end of the game.
        EXPECT_TRUE(allFaceDownEnabled(z, c.openAfterGuess)) << c.what;
        EXPECT_FALSE(z.Timer3.Enabled()) << c.what;
        if (z.GuessVerdict == Verdict::WordGuessed) {
            // A win enables Timer1, and its first tick locks the board.
            z.Timer1.fire();
            EXPECT_TRUE(allFaceDownEnabled(z, false)) << "the first tick of the end display locks the board";
        }
    }
}

TEST_F(WordTest, AStrayClickAfterTheRightGuessCountsNoTryAndLeavesTheJingle)
{
    // The display pause runs out under the strip and opens the board; the
    // word is then guessed, and the player clicks a tile before the end display.
    Zuno &z = zuno();
    z.HiddenWord = QStringLiteral("STONE");
    guessStrip.typed = {QStringLiteral("STONE")};
    // The pause runs out under the strip and opens the board. The right guess then leaves the
    // board in that state for the stray clicks below.
    guessStrip.whileOpen = [&] { z.Timer3.fire(); };
    findPair(1);
    ASSERT_EQ(z.GuessVerdict, Verdict::WordGuessed);
    const int16 tries = z.TryCount;
    clearSequencerLog();
    // Every tile other than the cleared pair is clicked. None of these clicks may count a try or
    // log a sound.
    for (int tile = 3; tile <= z.TileCount; ++tile)
        z.G[tile]->click();
    EXPECT_EQ(z.TryCount, tries);
    EXPECT_TRUE(sequencerLog().isEmpty()) << "the success jingle plays on";
    EXPECT_TRUE(allFaceDownEnabled(z, false));
    EXPECT_EQ(z.form->MousePointer(), platform::Pointer::Arrow);
    // The name answered in the box the first end tick opens. The score that goes with it is the
    // try count from before the stray clicks.
    dialogs.typed = {QStringLiteral("quick")};
    z.Timer1.fire();
    EXPECT_EQ(program->shared.FameScore2, tries) << "the table keeps the tries of the game";
}

TEST_F(WordTest, TheRealStripTypesInUpperCaseAndLetsOnlyEnterJudge)
{
    // The strip as the player meets it: first closed by the window system with
    // text typed, which must judge nothing and leave nothing behind; then the
    // word typed in lower case, Escape tried, and Enter.
    Zuno &z = zuno();
    // The hidden word drawn at start-up is used, so the strip must match whatever the draw
    // produced.
    const QString word = z.HiddenWord;
    ASSERT_FALSE(word.isEmpty());

    // A few pairs cleared with empty guesses first, so that letters show through gaps.
    for (int first : {1, 5, 9, 13})
        findPair(first);
    // From here on the real strip window opens, in place of the scripted one.
    windows.realGuessStrip = true;

    // What each strip handler saw, copied out so the checks can run after findPair returns.
    struct Seen {
        bool found = false, frameless = false, stillOpenAfterEscape = false;
        QString typedShows, textAtOpening, caption;
        QRect place;
        int faceTicks = 0;
    };
    int faceTicks = 0;
    // The real Timer2 handler is wrapped, not replaced. The board still repaints while the ticks
    // under the strip are counted.
    const auto repaint = z.Timer2.onTimer;
    z.Timer2.onTimer = [&] {
        ++faceTicks;
        repaint();
    };
    // Each key is sent as a press followed by a release, straight to the widget, as a keyboard
    // would deliver it.
    auto send = [](QWidget *to, int key, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    };
    auto type = [&](QWidget *to, const QString &text) {
        // Letters map to Qt::Key_A plus their offset, and a blank maps to Key_Space. The event
        // text keeps the original case, so any upper case on screen comes from the strip itself.
        for (QChar ch : text)
            send(to, ch == ' ' ? int(Qt::Key_Space) : Qt::Key_A + (ch.toUpper().unicode() - 'A'), QString(ch));
    };

    // The window system closes the strip with "xyz" typed: no guess.
    Seen closing;
    // A timer started before findPair fires once the strip's modal loop is running, 300 ms later.
    QTimer::singleShot(300, &z, [&] {
        auto *strip = qobject_cast<FrmGuessTheWord *>(QApplication::activeModalWidget());
        // If no strip is up, the real strip is closed so that findPair can return, and the found
        // check below then fails instead of the test hanging.
        if (!strip) {
            windows.real.frmGuessTheWord().close();
            return;
        }
        closing.found = true;
        type(strip->TxtName, QStringLiteral("xyz"));
        closing.typedShows = strip->TxtName->text();
        // Closing without Enter stands for the window system closing the strip.
        strip->close();
    });
    findPair(17);
    ASSERT_TRUE(closing.found);
    EXPECT_EQ(closing.typedShows, QStringLiteral("XYZ")) << "letters show in upper case as they are typed";
    EXPECT_EQ(z.GuessVerdict, Verdict::PlayOn);
    EXPECT_TRUE(allFaceDownEnabled(z, true));

    Seen guessing;
    QTimer::singleShot(300, &z, [&] {
        auto *strip = qobject_cast<FrmGuessTheWord *>(QApplication::activeModalWidget());
        if (!strip) {
            windows.real.frmGuessTheWord().close();
            return;
        }
        guessing.found = true;
        guessing.faceTicks = faceTicks;
        guessing.frameless = strip->windowFlags().testFlag(Qt::FramelessWindowHint);
        guessing.place = strip->geometry();
        guessing.caption = strip->lblGuess->text();
        guessing.textAtOpening = strip->TxtName->text();
        // Escape must not close the strip; its visibility is read straight after the key.
        send(strip->TxtName, Qt::Key_Escape, QString(QChar(27)));
        guessing.stillOpenAfterEscape = strip->isVisible();
        type(strip->TxtName, word.toLower());
        guessing.typedShows = strip->TxtName->text();

        // The strip over the board, with the cleared tiles taken off.
        z.resize(800, 600);
        QPixmap shot = z.grab();
        QPainter painter(&shot);
        painter.drawPixmap(z.mapFromGlobal(strip->geometry().topLeft()), strip->grab());
        painter.end();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        shot.save(QStringLiteral(SCREENSHOT_DIR "/guess-strip.png"));

        // Enter is the key that judges the typed word and closes the strip.
        send(strip->TxtName, Qt::Key_Return, QStringLiteral("\r"));
    });
    findPair(19);
    ASSERT_TRUE(guessing.found);
    EXPECT_GT(guessing.faceTicks, 0) << "the main window's timers tick under the strip";
    EXPECT_TRUE(guessing.frameless);
    // At 15 twips per pixel: 45/15 = 3, 6195/15 = 413, 9495/15 = 633 and 540/15 = 36.
    EXPECT_EQ(guessing.place, QRect(3, 413, 633, 36)) << "left 45, top 6195, 9495 x 540 twips on the screen";
    EXPECT_EQ(guessing.caption, QStringLiteral("Guess the Word:"));
    // The "xyz" typed into the strip that was closed without Enter must not reappear when the
    // strip opens next.
    EXPECT_EQ(guessing.textAtOpening, QString()) << "the text of a strip closed without Enter is gone";
    EXPECT_TRUE(guessing.stillOpenAfterEscape) << "Enter is the only way out";
    EXPECT_EQ(guessing.typedShows, word);
    EXPECT_EQ(program->shared.GuessText, word);
    EXPECT_EQ(z.GuessVerdict, Verdict::WordGuessed);
    EXPECT_TRUE(z.Timer1.Enabled());
    EXPECT_EQ(windows.real.frmGuessTheWord().TxtName->text(), QString()) << "Enter empties the strip";
    EXPECT_FALSE(windows.real.frmGuessTheWord().isVisible());
}

// ---- The end-of-game display ----

struct EndTick {
    bool board;
    QString caption, word;
    // The Timer1 interval expected after the tick.
    int interval;
    bool winnerMessage = false;   // the caption is the evaluation's congratulation
};

class EndDisplayTest : public WordTest {
protected:
    // Wins the game with the word behind the board.
    void win(const QString &word)
    {
        guessStrip.typed = {word};
        findPair(1);
        ASSERT_EQ(zuno().GuessVerdict, Verdict::WordGuessed);
    }
    void expectTick(int tick, const EndTick &e)
    {
        Zuno &z = zuno();
        // One tick per call. EndTicks counts the ticks but stops at 100.
        z.Timer1.fire();
        EXPECT_EQ(z.EndTicks, std::min(tick, 100)) << "tick " << tick;
        // The winner is whoever is current when the tick runs: player 2's name when the second
        // player is current, and player 1's otherwise.
        const QString winner = z.CurrentPlayer == Players::SecondPlayer ? z.Player2Name : z.Player1Name;
        EXPECT_EQ(z.lblNana->Caption(), e.winnerMessage ? z.WinnerMessages[z.MessageIndex] + winner : e.caption)
            << "tick " << tick;
        EXPECT_TRUE(z.lblNana->Visible());
        EXPECT_EQ(z.Timer1.Interval(), e.interval) << "tick " << tick;
        // The word is checked only on the ticks that hide the board, since only those put a word
        // behind it.
        if (!e.board) {
            EXPECT_EQ(z.txtWord->Text(), e.word) << "tick " << tick;
        }
        for (int i = 1; i <= z.TileCount; ++i) {
            EXPECT_EQ(z.G[i]->Visible(), e.board) << "tick " << tick << " tile " << i;
            EXPECT_FALSE(z.G[i]->isEnabled()) << "tick " << tick << " tile " << i;
            if (e.board) {
                // On the first tick the tiles are shown face up; every later board tick leaves
                // them Displayed.
                EXPECT_EQ(z.TileStates[i], tick == 1 ? FaceUp : Displayed) << "tick " << tick << " tile " << i;
            }
        }
        for (const platform::SurfaceControl *hidden :
             std::initializer_list<const platform::SurfaceControl *>{z.lblplayer1.get(), z.lblplayer2.get(), z.Shpplay1.get(),
                                                                     z.shpplay2.get(), z.lblTries.get()})
            EXPECT_FALSE(hidden->Visible()) << "tick " << tick;
    }
};

TEST_F(EndDisplayTest, OnePlayerSeesBoardAndWordInTurnEveryNineSeconds)
{
    Zuno &z = zuno();
    z.HiddenWord = QStringLiteral("STONE");
    win(QStringLiteral("STONE"));
    // A different word is planted behind the board, so the word tick must write STONE back for the
    // check to pass.
    z.txtWord->setText(QStringLiteral("ELSE"));
    const EndTick board{true, QStringLiteral(" "), {}, 9000};
    const EndTick word{false, QStringLiteral("The Word"), QStringLiteral("STONE"), 9000};
    const EndTick cycle[] = {board, word, board, word};
    for (int tick = 1; tick <= 4; ++tick)
        expectTick(tick, cycle[tick - 1]);
    screenshot(QStringLiteral("end-display-word"));
    // Far on, the count stays at 100 and the display still alternates.
    for (int tick = 5; tick <= 150; ++tick)
        z.Timer1.fire();
    expectTick(151, board);
    expectTick(152, word);
}

TEST_F(EndDisplayTest, TwoPlayersSeeTheBoardThenPlayerTwosWordThenPlayerOnesEveryFourSeconds)
{
    Zuno &z = zuno();
    playTwoPlayers();
    z.Player2Name = QStringLiteral("Maximilian"); // ten letters: the hyphen follows at once
    win(QStringLiteral("ALPHA"));
    EXPECT_EQ(z.Timer1.Interval(), 9000) << "the first tick comes 9000 ms after the guess";
    // The first two-player tick is a board tick whose caption is the winner message plus the
    // winner's name.
    const EndTick judged{true, {}, {}, 4000, true};
    const EndTick board{true, QStringLiteral(" "), {}, 4000};
    const EndTick second{false, QStringLiteral("Maximilian- Your Word"), QStringLiteral("BRAVO"), 4000};
    const EndTick first{false, QStringLiteral("Ann       - Your Word"), QStringLiteral("ALPHA"), 4000};
    // After the first tick the display repeats every three ticks: player 2's word, player 1's
    // word, then the board with a blank caption.
    const EndTick cycle[] = {judged, second, first, board, second, first};
    for (int tick = 1; tick <= 6; ++tick)
        expectTick(tick, cycle[tick - 1]);
}

TEST_F(EndDisplayTest, TheFocusGoesToNewGameOnlyWhileNoOtherWindowIsOpen)
{
    Zuno &z = zuno();
    z.HiddenWord = QStringLiteral("STONE");
    win(QStringLiteral("STONE"));
    z.Timer1.fire(); // the first tick judges the game and shows its own score window
    // The score window flag is set open, then closed, then open again, so both directions of the
    // change are seen.
    for (int16 scoreWindowOpen : {1, 0, 1}) {
        program->shared.ScoreWindowOpen = scoreWindowOpen;
        // Focus is cleared before each tick, so focus left over from the tick before cannot pass
        // the check.
        z.CmdNewGame->clearFocus();
        z.Timer1.fire();
        EXPECT_EQ(z.focusWidget() == z.CmdNewGame, scoreWindowOpen == 0) << "score window open " << scoreWindowOpen;
    }
}

TEST_F(EndDisplayTest, ANewGameStopsTheDisplay)
{
    Zuno &z = zuno();
    z.HiddenWord = QStringLiteral("STONE");
    z.IsTwoPlayer = 1;
    // Both player words are the hidden word, so STONE wins whichever player is current.
    z.Player1Word = z.Player2Word = QStringLiteral("STONE");
    win(QStringLiteral("STONE"));
    z.Timer1.fire();
    // An interval of 4000 after the first tick confirms the display is running in its two-player
    // form.
    ASSERT_EQ(z.Timer1.Interval(), 4000);
    // The new game must stop the timer and reset its interval, the tick count and the phase, so
    // that a later win starts the display from tick one.
    z.ChangeLevels();
    EXPECT_FALSE(z.Timer1.Enabled());
    EXPECT_EQ(z.Timer1.Interval(), 9000);
    EXPECT_EQ(z.EndTicks, 0);
    EXPECT_EQ(z.EndPhase, 0);
}

// ---- The wrong-guess pause ----

struct PauseCase {
    const char *what;
    bool twoPlayers;
    std::vector<int> newGameTiles;   // tiles of a new game's try turned during the pause
};

TEST_F(WordTest, TheWrongGuessPauseEndsWithATauntAndReopensTheFaceDownTiles)
{
    const PauseCase cases[] = {
        {"one player", false, {}},
        {"two players: labels and frames give way to the taunt", true, {}},
        {"a new game started during the pause gets the taunt all the same", false, {}},
    };
    for (const PauseCase &c : cases) {
        Zuno &z = zuno();
        // One-player is restored first, because the case before may have left two players set.
        z.IsTwoPlayer = 0;
        z.ChangeLevels();
        if (c.twoPlayers)
            playTwoPlayers();
        z.HiddenWord = QStringLiteral("STONE");
        guessStrip.typed = {QStringLiteral("WRONG")};
        findPair(1);
        ASSERT_EQ(z.GuessVerdict, Verdict::WrongGuess) << c.what;
        EXPECT_TRUE(z.Timer4.Enabled());
        EXPECT_TRUE(z.Timer4.running());
        // The wrong-guess pause lasts 10750 ms.
        EXPECT_EQ(z.Timer4.Interval(), 10750);
        EXPECT_TRUE(allFaceDownEnabled(z, false)) << c.what;
        // Tiles 1 and 2 were found and cleared, so the end of the pause must leave them disabled.
        std::vector<int> notFaceDown = {1, 2};
        // The third case is recognised by its description pointer.
        if (c.what == cases[2].what) {
            z.mnuNewGame->click();
            // The new game's first display tick has passed. Its board has no cleared tiles, so
            // none are excluded from the checks.
            z.Timer3.fire(); // the new game's first tick
            notFaceDown = {};
            EXPECT_TRUE(z.Timer4.Enabled()) << "a new game does not stop the pause";
        }
        // clockTicks counts reseeds from the clock, so the pause's reseed shows as exactly one
        // more.
        const std::uint64_t reseeds = clockTicks;

        z.Timer4.fire();

        EXPECT_EQ(clockTicks, reseeds + 1) << c.what << ": the taunt is drawn after a reseed";
        ASSERT_GE(z.MessageIndex, 1);
        ASSERT_LE(z.MessageIndex, 37);
        EXPECT_EQ(z.lblNana->Caption(), z.TauntMessages[z.MessageIndex]) << c.what;
        EXPECT_TRUE(z.lblNana->Visible()) << c.what;
        EXPECT_FALSE(z.lblTries->Visible()) << c.what;
        EXPECT_FALSE(z.lblplayer1->Visible()) << c.what;
        EXPECT_FALSE(z.lblplayer2->Visible()) << c.what;
        EXPECT_FALSE(z.Shpplay1->Visible()) << c.what;
        EXPECT_FALSE(z.shpplay2->Visible()) << c.what;
        EXPECT_TRUE(allFaceDownEnabled(z, true)) << c.what;
        for (int tile : notFaceDown)
            EXPECT_FALSE(z.G[tile]->isEnabled()) << c.what << ": tile " << tile << " is not face down";
        EXPECT_EQ(z.form->MousePointer(), 2);
        EXPECT_EQ(z.GuessVerdict, Verdict::PlayOn) << c.what;
        // The pause timer switches itself off, so a second wrong guess is needed to start another
        // pause.
        EXPECT_FALSE(z.Timer4.Enabled()) << c.what << ": one tick per wrong guess";
    }
}

TEST_F(WordTest, TheEndOfThePauseNeverOpensTheBoardInTheMiddleOfANewGamesTry)
{
    // A new game started during the pause, and the pause running out while the
    // new game's first or second tile is on show: the board must stay locked
    // until that try's own pause, which judges it and opens the board.
    for (const std::vector<int> &onShow : {std::vector<int>{5}, std::vector<int>{5, 7}}) {
        Zuno &z = zuno();
        z.ChangeLevels();
        // The start-up display pause is run out first, so that the board is open for the pair.
        z.Timer3.fire();
        z.HiddenWord = QStringLiteral("STONE");
        guessStrip.typed = {QStringLiteral("WRONG")};
        findPair(1);
        ASSERT_TRUE(z.Timer4.Enabled());
        z.mnuNewGame->click();
        z.Timer3.fire();
        // Each tile is turned once the board has opened after the one before.
        for (size_t i = 0; i < onShow.size(); ++i) {
            if (i > 0)
                z.Timer3.fire();
            ASSERT_TRUE(z.G[onShow[i]]->isEnabled());
            z.G[onShow[i]]->click();
        }

        // The old pause runs out while the new game's tile or tiles are on show.
        z.Timer4.fire();

        EXPECT_FALSE(z.lblNana->Caption().isEmpty()) << "the taunt shows all the same";
        EXPECT_TRUE(allFaceDownEnabled(z, false)) << onShow.size() << " tile(s) on show: the board stays locked";
        EXPECT_EQ(z.form->MousePointer(), platform::Pointer::Arrow);

        // With one tile on show, that tile is still waiting for its partner, so TilesInTry stays
        // 1. With two tiles on show (5 and 7, not a pair) the try is judged and the count returns
        // to 0.
        z.Timer3.fire(); // the try's own pause
        EXPECT_EQ(z.TilesInTry, onShow.size() == 2 ? 0 : 1);
        EXPECT_TRUE(allFaceDownEnabled(z, true));
        // The game goes on judging tries: a found pair is cleared.
        if (onShow.size() == 1)
            turn(6);
        else
            findPair(9);
        const int found = onShow.size() == 1 ? 5 : 9;
        EXPECT_EQ(z.TileStates[found], Cleared) << "a try is still judged after the pause";
        EXPECT_EQ(z.TilesInTry, 0);
    }
}

TEST(TauntTest, TheTauntIsADrawOfOneToThirtySevenAfterAReseed)
{
    const std::pair<int, const char *> cases[] = {
        {1, "No way Jose!"}, {2, "NA  NA  N'NA  NA  NA"}, {10, "0BO 110X !"}, {37, "You must be joking!"}};
    // A free test that builds its own Program, so the taunt draw can be scripted.
    ScriptedRandom random;
    ScriptedServices outside(nullptr, &random);
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    for (const auto &[index, taunt] : cases) {
        // The pause timer is switched on by hand, since its tick switches it off each time.
        z.Timer4.setEnabled(true);
        random.trace.clear();
        // A single scripted draw. For example, drawOf(10, 37) = 9.5 / 37, which gives index 10.
        random.values = {drawOf(index, 37)};
        z.Timer4.fire();
        // Exactly one reseed followed by one draw per taunt.
        EXPECT_EQ(random.trace, "RD");
        EXPECT_EQ(z.MessageIndex, index);
        EXPECT_EQ(z.lblNana->Caption(), QString::fromLatin1(taunt));
    }
}

TEST_F(WordTest, ATimedGameHasNeitherEndDisplayNorTaunt)
{
    Zuno &z = zuno();
    // In timed mode both ticks are made to fire by hand, with a wrong verdict standing, to show
    // that neither tick displays anything.
    z.CurrentTuneMode = TuneMode::Timed;
    z.Timer1.setEnabled(true);
    z.Timer4.setEnabled(true);
    z.GuessVerdict = Verdict::WrongGuess;
    const std::uint64_t reseeds = clockTicks;
    z.Timer1.fire();
    z.Timer4.fire();
    EXPECT_EQ(z.EndTicks, 0);
    EXPECT_FALSE(z.lblNana->Visible());
    EXPECT_TRUE(z.lblTries->Visible());
    EXPECT_TRUE(z.G[1]->Visible());
    EXPECT_EQ(clockTicks, reseeds) << "no taunt is drawn";
    EXPECT_EQ(z.GuessVerdict, Verdict::WrongGuess);
    EXPECT_TRUE(z.Timer1.Enabled()) << "only a new game stops the display timer";
    EXPECT_FALSE(z.Timer4.Enabled()) << "the pause timer turns itself off";
}

TEST_F(WordTest, TheRealDisplayPauseTicksUnderTheRealStripAndOpensTheBoard)
{
    // With real timers and the real strip: the pause that started the judging
    // runs out again while the strip waits, and that tick opens the board.
    Zuno &z = zuno();
    windows.realGuessStrip = true;
    // The display pause is shortened so the real timers run out quickly.
    z.DisplayPause = 30;
    // The event loop runs in 5 ms slices until the display pause stops, for at most 3 seconds.
    auto runPause = [&z] {
        QElapsedTimer clock;
        clock.start();
        while (z.Timer3.Enabled() && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    // The first run waits out the pause from the start of the game, so tile 1 can be turned.
    runPause();
    z.G[1]->click();
    // This waits out the pause that follows the single tile, so the board is open for tile 2.
    runPause();

    bool stripSeen = false, boardOpenUnderStrip = false, pauseStopped = false;
    // Well after the pause has run out once more under the strip.
    const ModalDriver driver = whenModalIsUp<FrmGuessTheWord>([&](FrmGuessTheWord *strip) {
        stripSeen = true;
        boardOpenUnderStrip = allFaceDownEnabled(z, true);
        pauseStopped = !z.Timer3.Enabled();
        // Return is pressed on an empty strip, which closes the strip without making a guess.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(strip->TxtName, &press);
    }, std::chrono::milliseconds(400));
    // Tile 2 completes the pair with tile 1, which opens the real strip.
    z.G[2]->click();
    runPause();
    ASSERT_TRUE(stripSeen);
    EXPECT_TRUE(boardOpenUnderStrip);
    EXPECT_TRUE(pauseStopped);
    EXPECT_EQ(z.GuessVerdict, Verdict::PlayOn);
    EXPECT_TRUE(allFaceDownEnabled(z, true));
}

TEST(GuessStripTest, TheStripTakesAPasteAndAClipboardWithNothingDoesNoHarm)
{
    // The strip is built without a parent and used directly, outside any game.
    FrmGuessTheWord strip(nullptr);
    for (const ClipboardCase &c : clipboardCases()) {
        // Each case puts its own clipboard offer in place before the strip opens.
        QGuiApplication::clipboard()->setMimeData(c.offer());
        const ModalDriver driver = whenModalIsUp<FrmGuessTheWord>([](FrmGuessTheWord *shown) {
            // Two letters are typed, then a paste, then Enter. The guess is expected to be "CA"
            // followed by whatever the case says the paste adds.
            QTest::keyClicks(shown->TxtName, QStringLiteral("ca"));
            QTest::keyClick(shown->TxtName, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(shown->TxtName, Qt::Key_Return);
        });
        QString guess;
        strip.showModal(guess);
        EXPECT_EQ(guess, QStringLiteral("CA") + c.pasted) << c.what;
    }
    // The clipboard is emptied, so the last offer does not reach later tests.
    QGuiApplication::clipboard()->clear();
}
