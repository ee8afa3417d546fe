// The stand-ins for the desktop platform: text helpers, random numbers,
// timers, the picture lists, the multimedia control's device, the record file,
// the help viewer, the faces, pasting into the text boxes and what the platform
// writes to the terminal.
#include "built_tunes.h"
#include "modal_driver.h"
#include "clipboard_offers.h"
#include "midi_bytes.h"
#include "pulled_sound_output.h"
#include "recording_device.h"

#include "platform/dialogs.h"
#include "platform/fluid_synth_device.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/midi_programs.h"
#include "platform/mm_control.h"
#include "platform/multi_line_text_box.h"
#include "platform/picture_list.h"
#include "platform/platform_messages.h"
#include "platform/random.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/units.h"
#include "platform/window_watch.h"

#include <QCoreApplication>
#include <xcb/xcb.h>
#include <sys/stat.h>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cmath>
#include <ctime>
#include <random>
#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <QTextStream>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <set>
#include <thread>
#include <vector>

using namespace platform;

TEST(TextTest, NumberTextPutsOneBlankBeforeNonNegativeNumbers)
{
    const std::pair<int, const char *> cases[] = {{0, " 0"}, {7, " 7"}, {32767, " 32767"}, {-3, "-3"}};
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(numberText(value), QString::fromLatin1(text)) << value;
    }
}

TEST(TextTest, ProperCaseAndFixedWidth)
{
    EXPECT_EQ(properCase("mary ann o'neil"), QStringLiteral("Mary Ann O'neil"));
    EXPECT_EQ(properCase("JOHN"), QStringLiteral("John"));
    EXPECT_EQ(fixedWidth("Ann", 10), QStringLiteral("Ann       "));
    EXPECT_EQ(fixedWidth("Bartholomew Smith", 10), QStringLiteral("Bartholome"));
}

// A name is cut between characters, never inside one: a cut that split an
// emoji's two code units left a broken character behind.
TEST(TextTest, FixedWidthCountsCharactersAsAReaderDoes)
{
    struct Case { QString text, fixed; const char *what; };
    const Case cases[] = {
        {QStringLiteral("Abcdefghi\U0001F600xyz"), QStringLiteral("Abcdefghi\U0001F600"), "an emoji at the cut"},
        {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600         "), "an emoji is padded as one character"},
        {QStringLiteral("Abcdefghi\U0001F44D\U0001F3FD!"), QStringLiteral("Abcdefghi\U0001F44D\U0001F3FD"),
         "an emoji with its skin tone"},
        {QStringLiteral("\U0001F1EE\U0001F1EA Niamh O'Neill"), QStringLiteral("\U0001F1EE\U0001F1EA Niamh O'"),
         "a flag of two code points"},
        {QStringLiteral("Zoe\u0308 Zoe\u0308 Zoe\u0308"), QStringLiteral("Zoe\u0308 Zoe\u0308 Zo"),
         "a letter with a separate accent"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fixedWidth(c.text, 10), c.fixed) << c.what;
        EXPECT_EQ(characters(fixedWidth(c.text, 10)).size(), 10) << c.what;
    }
}

TEST(UnitsTest, TwipsTurnIntoPixelsAtFifteenAPixel)
{
    EXPECT_EQ(pixels(735), 49);
    EXPECT_EQ(pixels(720), 48);
    EXPECT_EQ(pixels(1), 0);
    EXPECT_EQ(pixels(8), 1);
    EXPECT_EQ(pixels(9500), 633);
}

TEST(RandomTest, DrawsStayInRangeAndCoverIt)
{
    Random random(2024);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const float u = random.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        const int n = random.between1And(72);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 72);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 72u);
}

TEST(RandomTest, ReseedWithAStandingClockStillMovesTheSequenceOn)
{
    // A reseed that replaced the state by the clock reading would repeat one
    // value until the clock moved; the shuffle's redraw loops depend on this.
    Random random(1, [] { return std::uint64_t(1000); });
    std::set<int> values;
    for (int i = 0; i < 50; ++i) {
        random.randomize();
        values.insert(random.between1And(40));
    }
    EXPECT_GT(values.size(), 20u);
}

TEST(RandomTest, TheSameSeedAndClockGiveTheSameSequence)
{
    Random a(5, [] { return std::uint64_t(9); }), b(5, [] { return std::uint64_t(9); });
    for (int i = 0; i < 10; ++i) {
        a.randomize();
        b.randomize();
        EXPECT_EQ(a.next(), b.next());
    }
}

TEST(TimerTest, IntervalRestartsEnabledSwitchesAndZeroStops)
{
    Timer timer(1000, false);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    EXPECT_FALSE(timer.running());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.running());
    timer.setInterval(0);
    EXPECT_FALSE(timer.running()) << "an interval of 0 stops the timer";
    EXPECT_TRUE(timer.Enabled());
    timer.setInterval(20);
    EXPECT_TRUE(timer.running());
    timer.fire();
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.running());
}

TEST(TimerTest, SettingTheIntervalRestartsTheCountdown)
{
    Timer timer(200, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    QElapsedTimer clock;
    clock.start();
    // Keep restarting the countdown: as long as that goes on, no tick may come,
    // though three intervals pass.
    while (clock.elapsed() < 700) {
        timer.setInterval(200);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(ticks, 0);
}

TEST(PictureListTest, ListsHoldTheirPicturesAtBothRatios)
{
    const PictureList faces(QStringLiteral("imagelist1"));
    ASSERT_EQ(faces.Count(), 397);
    EXPECT_EQ(faces.size(1), QSize(49, 49));
    EXPECT_EQ(faces.size(8 * 28 + 1), QSize(51, 49)) << "object 29 is two pixels wider";
    EXPECT_EQ(faces.size(325), QSize(1, 1)) << "the blank face is one pixel";
    const QPixmap &one = faces.picture(289, 1.0);
    const QPixmap &two = faces.picture(289, 2.0);
    EXPECT_EQ(one.size(), QSize(49, 49));
    EXPECT_EQ(two.size(), QSize(98, 98));
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_EQ(two.deviceIndependentSize(), QSizeF(49, 49));

    const PictureList board(QStringLiteral("imagelist2"));
    ASSERT_EQ(board.Count(), 24);
    EXPECT_EQ(board.size(1), QSize(49, 49));
    EXPECT_EQ(board.size(3), QSize(49, 30));
    // Up and pressed pictures differ; so do the tile back and its lit version.
    EXPECT_NE(board.picture(1, 1.0).toImage(), board.picture(2, 1.0).toImage());
    EXPECT_NE(board.picture(3, 1.0).toImage(), board.picture(4, 1.0).toImage());
}

// A picture drawn from its list must be the very pixels the artwork generator
// put in its cell of the sheet, at ratio 1 from the 1x sheet and at ratio 2
// from the 2x sheet: no scaling, no smoothing, no neighbouring cell bleeding in.
TEST(PictureListTest, EveryPictureDrawsTheExactPixelsOfItsCellAtRatiosOneAndTwo)
{
    for (const char *listName : {"imagelist1", "imagelist2", "window", "startup", "score"}) {
        const QString name = QString::fromLatin1(listName);
        const PictureList list(name);
        QFile layout(QStringLiteral(":/art/%1.txt").arg(name));
        ASSERT_TRUE(layout.open(QIODevice::ReadOnly | QIODevice::Text));
        int cellWidth = 0, cellHeight = 0, columns = 0;
        QTextStream(&layout) >> cellWidth >> cellHeight >> columns;
        for (int ratio : {1, 2}) {
            QImage sheet = QImage(ratio == 2 ? QStringLiteral(":/art/%1@2x.png").arg(name)
                                             : QStringLiteral(":/art/%1.png").arg(name))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            sheet.setDevicePixelRatio(1);   // pixels for pixels: the expected cell is copied as it is
            ASSERT_FALSE(sheet.isNull()) << listName;
            for (int item = 1; item <= list.Count(); ++item) {
                const QSize size = list.size(item);
                // One clear pixel all round shows anything drawn outside the picture.
                QImage drawn((size + QSize(2, 2)) * ratio, QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(ratio);
                drawn.fill(Qt::transparent);
                {
                    QPainter painter(&drawn);
                    list.draw(painter, QPoint(1, 1), item);
                }
                const int i = item - 1;
                const QImage cell = sheet.copy(QRect(QPoint(i % columns * cellWidth, i / columns * cellHeight) * ratio,
                                                     size * ratio));
                QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
                expected.fill(Qt::transparent);
                {
                    QPainter painter(&expected);
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    painter.drawImage(QPoint(ratio, ratio), cell);
                }
                drawn.setDevicePixelRatio(1);
                ASSERT_EQ(drawn, expected) << listName << " item " << item << " at ratio " << ratio;
            }
        }
    }
}

TEST(PictureListTest, ListsOfOneNameShareTheirSheetAndOutliveEachOther)
{
    auto first = std::make_unique<PictureList>(QStringLiteral("window"));
    const QImage icon = first->picture(1, 1.0).toImage();
    const PictureList second(QStringLiteral("window"));
    first.reset();
    EXPECT_EQ(second.picture(1, 1.0).toImage(), icon);
    EXPECT_EQ(second.picture(1, 2.0).size(), second.size(1) * 2) << "the 2x sheet replaces the 1x one";
    EXPECT_EQ(second.picture(1, 1.0).toImage(), icon) << "and back";
}

// ---- The multimedia control ----

class MMControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile tune(folder.filePath("12A.MID"));
        ASSERT_TRUE(tune.open(QIODevice::WriteOnly));
        tune.write(oneNoteMidi(1));
    }

    void start(const QString &name)
    {
        control.setCommand("close");
        control.setFileName(name);
        control.setCommand("Open");
        control.setCommand("play");
    }

    // Not the current folder: the control looks in the folder it was given.
    QTemporaryDir folder;
    RecordingDevice device;
    MMControl control{&device, QDir(folder.path())};
};

TEST_F(MMControlTest, OpenFindsTheFileWithoutRegardToLetterCase)
{
    for (const char *name : {"12A.MID", "12a.MID", "12a.mid"}) {
        device.calls.clear();
        start(QString::fromLatin1(name));
        const QStringList expected = {"close", QStringLiteral("open %1 bytes").arg(oneNoteMidi(1).size()), "play"};
        EXPECT_EQ(device.calls, expected) << name;
    }
}

TEST_F(MMControlTest, AMissingFileSilencesOnlyThatTune)
{
    start("99.MID");
    EXPECT_EQ(device.calls, QStringList{"close"}) << "nothing opened, nothing played";
    device.calls.clear();
    start("12A.MID");
    EXPECT_EQ(device.calls.last(), QStringLiteral("play")) << "the next tune plays its own file";
}

TEST_F(MMControlTest, ANameWithAFolderInItIsNotLookedUp)
{
    QDir(folder.path()).mkdir("sub");
    QFile::copy(folder.filePath("12A.MID"), folder.filePath("sub/5.MID"));
    for (const char *name : {"sub/5.MID", "../12A.MID", "sub\\5.MID"}) {
        device.calls.clear();
        start(QString::fromLatin1(name));
        EXPECT_EQ(device.calls, QStringList{"close"}) << name;
    }
}

TEST_F(MMControlTest, OnlyARegularFileOfATunesSizeIsOpened)
{
    // Each would have frozen the game or filled its memory when read as a tune.
    struct Case { const char *what; std::function<bool(const QString &path)> make; };
    const Case cases[] = {
        {"a pipe nobody writes to", [](const QString &path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }},
        {"a link to an endless device", [](const QString &path) { return QFile::link("/dev/zero", path); }},
        {"a folder", [](const QString &path) { return QDir().mkdir(path); }},
        {"a file far bigger than any tune", [](const QString &path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024);
         }},
    };
    for (const Case &c : cases) {
        const QString path = folder.filePath(QStringLiteral("3A.MID"));
        QFile::remove(path);
        QDir(path).removeRecursively();
        ASSERT_TRUE(c.make(path)) << c.what;
        device.calls.clear();
        start(QStringLiteral("3A.MID"));
        EXPECT_EQ(device.calls, QStringList{"close"}) << c.what << ": that tune is silent";
        device.calls.clear();
        start(QStringLiteral("12A.MID"));
        EXPECT_EQ(device.calls.last(), QStringLiteral("play")) << c.what << ": the next tune plays";
    }
}

TEST_F(MMControlTest, TheLogKeepsOnlyTheLatestEntries)
{
    for (int i = 0; i < MMControl::LogLimit + 10; ++i)
        control.setFileName(QString::number(i));
    ASSERT_EQ(control.log().size(), MMControl::LogLimit);
    EXPECT_EQ(control.log().first(), QStringLiteral("FileName=10"));
    EXPECT_EQ(control.log().last(), QStringLiteral("FileName=%1").arg(MMControl::LogLimit + 9));
}

TEST_F(MMControlTest, TheLogKeepsEverySetAndCommandInOrder)
{
    control.setWait(false);
    control.setShareable(false);
    control.setVisible(false);
    control.setDeviceType("Sequencer");
    start("12a.MID");
    const QStringList expected = {"Wait=False", "Shareable=False", "Visible=False", "DeviceType=Sequencer",
                                  "Command=close", "FileName=12a.MID", "Command=Open", "Command=play"};
    EXPECT_EQ(control.log(), expected);
}

// ---- FluidSynth, for real ----

namespace {

struct Rendered {
    double seconds = 0;      // until the player stopped
    double soundingSeconds = 0;
    float peak = 0;
};

Rendered renderToEnd(FluidSynthDevice &device, double limitSeconds = 20)
{
    Rendered result;
    constexpr int block = 512;
    std::vector<float> left(block), right(block);
    long frames = 0, lastSound = 0;
    while (device.isPlaying() && frames < long(limitSeconds * FluidSynthDevice::SampleRate)) {
        device.render(left.data(), right.data(), block);
        for (int i = 0; i < block; ++i) {
            const float level = std::max(std::fabs(left[i]), std::fabs(right[i]));
            result.peak = std::max(result.peak, level);
            if (level > 1e-3f)
                lastSound = frames + i;
        }
        frames += block;
    }
    result.seconds = double(frames) / FluidSynthDevice::SampleRate;
    result.soundingSeconds = double(lastSound) / FluidSynthDevice::SampleRate;
    return result;
}

} // namespace

TEST(FluidSynthTest, ATuneRendersToRealSoundOfItsLength)
{
    FluidSynthDevice device(FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady()) << "no General MIDI soundfont: " << FluidSynthDevice::defaultSoundFont().toStdString();
    ASSERT_TRUE(device.open(oneNoteMidi(2)));   // one second at 120 beats a minute
    device.play();
    const Rendered r = renderToEnd(device);
    EXPECT_GT(r.peak, 0.02f) << "the tune must sound";
    EXPECT_LT(r.peak, 1.0f) << "and must not clip";
    EXPECT_GT(r.soundingSeconds, 0.9);
    EXPECT_LT(r.soundingSeconds, 2.5) << "the note ends with its release, no reverb tail";
    EXPECT_LT(r.seconds, 5.0) << "the player stops after the last voice has ended";
}

TEST(FluidSynthTest, CloseSilencesAtOnce)
{
    FluidSynthDevice device(FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    ASSERT_TRUE(device.open(oneNoteMidi(8, 19)));   // a long organ note that would ring for seconds
    device.play();
    std::vector<float> left(4410), right(4410);
    device.render(left.data(), right.data(), 4410);
    ASSERT_GT(*std::max_element(left.begin(), left.end()), 0.01f);
    device.close();
    EXPECT_FALSE(device.isPlaying());
    device.render(left.data(), right.data(), 4410);
    float after = 0;
    for (int i = 64; i < 4410; ++i)   // a few samples of the cut are allowed
        after = std::max(after, std::fabs(left[i]));
    EXPECT_LT(after, 1e-4f) << "no hanging note after close";
}

TEST(FluidSynthTest, ANewTuneReplacesTheOldOneFromItsBeginning)
{
    FluidSynthDevice device(FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR));
    ASSERT_TRUE(device.waitUntilReady());
    device.open(oneNoteMidi(16));
    device.play();
    std::vector<float> left(44100), right(44100);
    device.render(left.data(), right.data(), 44100);
    device.close();
    device.open(oneNoteMidi(2));
    device.play();
    const Rendered r = renderToEnd(device);
    EXPECT_LT(r.soundingSeconds, 2.5) << "the eight-second tune was cut off";
    EXPECT_GT(r.soundingSeconds, 0.9);
}

TEST(FluidSynthTest, WithoutASoundfontOrWithBadBytesItStaysSilent)
{
    FluidSynthDevice device(FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR),
                            FluidSynthDevice::SoundFontFile{QStringLiteral("/nonexistent/none.sf2")});
    EXPECT_FALSE(device.waitUntilReady());
    EXPECT_TRUE(device.open(oneNoteMidi(1)));
    device.play();
    std::vector<float> left(4096), right(4096);
    device.render(left.data(), right.data(), 4096);
    EXPECT_EQ(*std::max_element(left.begin(), left.end()), 0.0f);
    device.close();

    FluidSynthDevice ready(FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR));
    EXPECT_FALSE(ready.open(QByteArray("not a midi file"))) << "bytes that are no MIDI file are refused";
}

// A soundfont behind a pipe that nobody writes to holds the loader inside
// FluidSynth's reading for as long as the pipe stays shut, as a soundfont on a
// stalled network disk would. The game's end must not wait for it: a device
// that waited for its loader would hang here for ever.
TEST(FluidSynthTest, DestroyingTheDeviceDoesNotWaitForALoaderHeldUpInTheSoundfont)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray stalled = QFile::encodeName(folder.filePath("stalled.sf2"));
    ASSERT_EQ(::mkfifo(stalled.constData(), 0600), 0);
    const int openingsBefore = FluidSynthDevice::soundFontOpenings();
    {
        FluidSynthDevice device(FluidSynthDevice::Output::Offline, folder.path(),
                                FluidSynthDevice::SoundFontFile{QString::fromLocal8Bit(stalled)});
        // The loader is held up from the moment it opens the soundfont.
        while (FluidSynthDevice::soundFontOpenings() == openingsBefore)
            QThread::msleep(1);
    }
    EXPECT_EQ(FluidSynthDevice::soundFontOpenings(), openingsBefore + 1);
    // Let the loader go on to its end: a pipe opened and closed again reads as an empty soundfont.
    const int writer = ::open(stalled.constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ::close(writer);
}

// ---- The sound output: open only while there is something to hear ----

namespace {

float loudest(const Stereo &sound)
{
    float level = 0;
    for (const std::vector<float> *channel : {&sound.left, &sound.right})
        for (float x : *channel)
            level = std::max(level, std::fabs(x));
    return level;
}

} // namespace

// The device sounds through an output that the test pulls as a sound server
// would; an offline device renders the same tunes for comparison.
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device->waitUntilReady());
        ASSERT_TRUE(reference.waitUntilReady());
    }

    void start(const QByteArray &midi)
    {
        device->close();
        ASSERT_TRUE(device->open(midi));
        device->play();
    }

    // The next periods the output plays, as many as it plays before it is closed.
    Stereo pullPeriods(int periods)
    {
        Stereo played;
        for (int i = 0; i < periods; ++i)
            stream->pull(FluidSynthDevice::PeriodFrames, played.left, played.right);
        return played;
    }

    // What the output played from its opening until the device closed it.
    Stereo pullUntilClosed()
    {
        Stereo played;
        while (stream->pull(FluidSynthDevice::PeriodFrames, played.left, played.right))
            std::this_thread::yield();
        return played;
    }

    Stereo offline(const QByteArray &midi)
    {
        reference.close();
        reference.open(midi);
        reference.play();
        Stereo sound;
        while (reference.isPlaying()) {
            sound.left.resize(sound.left.size() + FluidSynthDevice::PeriodFrames);
            sound.right.resize(sound.right.size() + FluidSynthDevice::PeriodFrames);
            reference.render(sound.left.data() + sound.left.size() - FluidSynthDevice::PeriodFrames,
                             sound.right.data() + sound.right.size() - FluidSynthDevice::PeriodFrames,
                             FluidSynthDevice::PeriodFrames);
        }
        return sound;
    }

    // Every sample the output played is the offline render's, from its very
    // first up to where the device stopped rendering into it, and what it left
    // unplayed is below hearing. The offline device must have played the same
    // tunes before, in the same order: a synthesizer's voices carry a trace of
    // what it played last.
    void expectWhole(const Stereo &played, const QByteArray &midi, const char *what)
    {
        const Stereo expected = offline(midi);
        size_t same = 0;
        while (same < played.left.size() && same < expected.left.size() && played.left[same] == expected.left[same] &&
               played.right[same] == expected.right[same])
            ++same;
        EXPECT_GT(same, 0u) << what;
        for (size_t i = same; i < played.left.size(); ++i)
            ASSERT_EQ(std::max(std::fabs(played.left[i]), std::fabs(played.right[i])), 0.0f)
                << what << ": differs from the offline render at frame " << i;
        for (size_t i = same; i < expected.left.size(); ++i)
            ASSERT_LT(std::max(std::fabs(expected.left[i]), std::fabs(expected.right[i])), FluidSynthDevice::InaudibleLevel)
                << what << ": cut at frame " << i;
    }

    // What the output played of a tune cut short is the offline render's
    // beginning. The offline device, so played as far and cut off there, then
    // renders as many frames as the device rendered after the cut, and so
    // carries the same trace into the next tune.
    void expectCutShortOffline(const Stereo &cutShort, size_t framesAfterTheCut, const QByteArray &midi,
                               const char *what)
    {
        reference.close();
        reference.open(midi);
        reference.play();
        Stereo sameStart = cutShort;
        reference.render(sameStart.left.data(), sameStart.right.data(), int(sameStart.left.size()));
        EXPECT_EQ(sameStart.left, cutShort.left) << what;
        reference.close();
        std::vector<float> afterLeft(framesAfterTheCut), afterRight(framesAfterTheCut);
        reference.render(afterLeft.data(), afterRight.data(), int(framesAfterTheCut));
    }

    std::shared_ptr<PulledSoundOutput::Stream> stream = std::make_shared<PulledSoundOutput::Stream>();
    std::unique_ptr<FluidSynthDevice> device =
        std::make_unique<FluidSynthDevice>(std::make_unique<PulledSoundOutput>(stream), QStringLiteral(RUN_DIR));
    FluidSynthDevice reference{FluidSynthDevice::Output::Offline, QStringLiteral(RUN_DIR)};
};

// An output left open renders silence for ever, and a sound server with it.
// Each tune must open it and come out whole, from its first sample (nothing
// played into a stream still waking) to the end of its fade, and then let it
// close; the intro fades for seconds after its last note.
TEST_F(SoundOutputTest, EachTuneOpensTheOutputComesOutWholeAndLetsItCloseOnceSilent)
{
    EXPECT_EQ(stream->attempts, 0) << "nothing opens before a tune starts";
    struct Case { const char *what; QByteArray midi; };
    // Two notes with two and a half silent seconds between them.
    const QByteArray pause = midiFileWithTrack(midiBytes({0x00, 0xC0, 0x00, 0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0,
                                                          0x92, 0x60, 0x90, 64, 100, 0x83, 0x60, 0x80, 64, 0,
                                                          0x00, 0xFF, 0x2F, 0x00}));
    const Case tunes[] = {{"the intro", builtTune("0.MID")},
                          {"an organ note", oneNoteMidi(2, 19)},
                          {"two notes apart", pause},
                          {"the intro again", builtTune("0.MID")}};
    int opened = 0;
    for (const Case &tune : tunes) {
        start(tune.midi);
        stream->waitFor(stream->openings, ++opened);
        expectWhole(pullUntilClosed(), tune.midi, tune.what);
        EXPECT_EQ(stream->closings, opened) << tune.what;
    }
    EXPECT_EQ(stream->attempts, opened);
}

// Clicks in quick succession while the output wakes: each start cuts the one
// before, only the last is heard, from its beginning, and the output opens once.
TEST_F(SoundOutputTest, TunesStartedWhileTheOutputWakesLeaveOnlyTheLastFromItsBeginning)
{
    stream->steer([](auto &s) { s.holdOpening = true; });
    start(oneNoteMidi(8, 19));
    stream->waitFor(stream->attempts, 1);
    start(oneNoteMidi(4, 40));
    start(oneNoteMidi(2));
    stream->steer([](auto &s) { s.holdOpening = false; });
    stream->waitFor(stream->openings, 1);
    expectWhole(pullUntilClosed(), oneNoteMidi(2), "the last tune started");
    EXPECT_EQ(stream->attempts, 1);
}

// A tune that starts while the output closes at rest must not begin into the
// closing stream, where its first notes would be lost, but in the next one.
TEST_F(SoundOutputTest, ATuneStartedWhileTheOutputClosesBeginsWholeInTheNextOne)
{
    start(oneNoteMidi(1));
    stream->waitFor(stream->openings, 1);
    stream->steer([](auto &s) { s.holdClosing = true; });
    Stereo first;
    while (stream->closingsBegun == 0)
        stream->pull(FluidSynthDevice::PeriodFrames, first.left, first.right);
    expectWhole(first, oneNoteMidi(1), "the tune before");
    start(oneNoteMidi(2, 19));
    EXPECT_EQ(loudest(pullPeriods(20)), 0.0f) << "the closing stream took the new tune's beginning";
    stream->steer([](auto &s) { s.holdClosing = false; });
    stream->waitFor(stream->openings, 2);
    expectWhole(pullUntilClosed(), oneNoteMidi(2, 19), "the tune started while the output closed");
}

// Without a sound server each tune tries once and stays silent; once one is
// there, the next tune plays.
TEST_F(SoundOutputTest, WithoutASoundServerEachTuneTriesOnceAndTheFirstAfterItComesPlays)
{
    stream->steer([](auto &s) { s.refuse = true; });
    start(oneNoteMidi(2));
    stream->waitFor(stream->attempts, 1);
    start(oneNoteMidi(2, 19));
    stream->waitFor(stream->attempts, 2);
    EXPECT_EQ(stream->openings, 0);
    stream->steer([](auto &s) { s.refuse = false; });
    start(oneNoteMidi(2));
    stream->waitFor(stream->openings, 1);
    expectWhole(pullUntilClosed(), oneNoteMidi(2), "the tune after the server came");
    EXPECT_EQ(stream->attempts, 3);
}

// A sound server killed or restarted under an open output leaves it asking for
// nothing more, or the output learns that its server ended it. The next tune
// must not start into it, not even while it is still pulled on its way out,
// where its beginning would be lost, but whole into a new one.
TEST_F(SoundOutputTest, AnOutputThatStoppedAskingForFramesOrLostItsServerIsOpenedAnewForTheNextTune)
{
    struct Case {
        const char *what;
        std::chrono::milliseconds untilTheNextClick;   // with no frame asked for
        bool serverEndsTheStream;
    };
    const Case cases[] = {
        {"an output that stopped asking for frames", FluidSynthDevice::StalledOutput + std::chrono::milliseconds(200),
         false},
        {"an output whose server ended it", FluidSynthDevice::StalledOutput / 2, true},
    };
    int opened = 0;
    for (const Case &gone : cases) {
        start(oneNoteMidi(16));
        stream->waitFor(stream->openings, ++opened);
        // The stream gone, the device renders nothing more into it.
        expectCutShortOffline(pullPeriods(20), 0, oneNoteMidi(16), gone.what);
        // Only an output that the keeper has marked open is asked whether it
        // is lost; the pause before the click leaves it time enough for that.
        stream->steer([&](auto &s) {
            s.lost = gone.serverEndsTheStream;
            s.holdClosing = true;
        });
        std::this_thread::sleep_for(gone.untilTheNextClick);
        start(oneNoteMidi(2, 19));
        const Stereo intoTheGone = pullPeriods(20);
        ASSERT_EQ(intoTheGone.left.size(), 20u * FluidSynthDevice::PeriodFrames)
            << gone.what << " is still pulled while it closes";
        // Asserted: with the tune in the old stream, no new one would ever open.
        ASSERT_EQ(loudest(intoTheGone), 0.0f) << gone.what << " took the new tune's beginning";
        stream->steer([](auto &s) { s.holdClosing = false; });
        stream->waitFor(stream->openings, ++opened);
        EXPECT_EQ(stream->closings, opened - 1) << gone.what;
        expectWhole(pullUntilClosed(), oneNoteMidi(2, 19), gone.what);
    }
}

// A tune that its sound server does not play within a second (the server
// stopped, or swapping) would answer a click long past, or sound over the next
// one: it is dropped, and the next tune is heard as ever. Whether the server
// stopped before it asked for the tune's first frames, just after, or with the
// tune under way, what it held of the tune then is all it may play as it wakes.
TEST_F(SoundOutputTest, ATuneTheServerDoesNotPlayWithinASecondIsDroppedRatherThanHeardLate)
{
    const struct {
        const char *what;
        int periodsBeforeTheStop;
    } cases[] = {{"stopped before the tune's first frames", 0},
                 {"stopped just after the tune's first frames", 1},
                 {"stopped with the tune under way", 20}};
    int opened = 0;
    for (const auto &c : cases) {
        start(oneNoteMidi(8, 19));
        stream->waitFor(stream->openings, ++opened);
        const Stereo beforeTheStop = pullPeriods(c.periodsBeforeTheStop);
        std::this_thread::sleep_for(FluidSynthDevice::LatestStart + std::chrono::milliseconds(200));
        const Stereo afterTheStop = pullPeriods(20);
        EXPECT_EQ(loudest(afterTheStop), 0.0f) << c.what << ": the tune was heard late";
        EXPECT_FALSE(device->isPlaying()) << c.what;
        expectCutShortOffline(beforeTheStop, afterTheStop.left.size(), oneNoteMidi(8, 19), c.what);
        start(oneNoteMidi(2));
        expectWhole(pullUntilClosed(), oneNoteMidi(2), c.what);
    }
}

// A sound server that does not answer holds the output's opening; closing the
// game must not wait for it (a device that waited would hang here), and once
// the server answers, the output it opened is closed again.
TEST_F(SoundOutputTest, DestroyingTheDeviceDoesNotWaitForAnOutputThatHangsWhileOpening)
{
    stream->steer([](auto &s) { s.holdOpening = true; });
    start(oneNoteMidi(2));
    stream->waitFor(stream->attempts, 1);
    device.reset();
    stream->steer([](auto &s) { s.holdOpening = false; });
    stream->waitFor(stream->closings, 1);
    EXPECT_EQ(stream->openings, 1);
}

// ---- The instruments a MIDI file asks for ----

struct ProgramsCase {
    const char *what;
    QByteArray file;
    std::set<MidiProgram> expected;
};

class MidiProgramsTest : public ::testing::TestWithParam<ProgramsCase> {};

TEST_P(MidiProgramsTest, InstrumentsAreReadAsTheSynthesizerSelectsThem)
{
    EXPECT_EQ(instrumentsUsed(GetParam().file), GetParam().expected);
}

namespace {

const QByteArray EndOfTrack = midiBytes({0x00, 0xFF, 0x2F, 0x00});

QByteArray withTrack(std::initializer_list<int> events)
{
    return midiFileWithTrack(midiBytes(events) + EndOfTrack);
}

// Two tracks: a bank select in the first reaches a program change in the second.
QByteArray twoTracks()
{
    QByteArray file = midiFileWithTrack(midiBytes({0x00, 0xB2, 0x00, 0x08}) + EndOfTrack);
    file[11] = 2;   // two tracks
    const QByteArray second = midiFileWithTrack(midiBytes({0x00, 0xC2, 0x30}) + EndOfTrack);
    return file + second.mid(14);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Files, MidiProgramsTest,
    ::testing::Values(
        ProgramsCase{"a_note_without_a_program_change_sounds_the_first",
                     oneNoteMidi(1).replace(QByteArray("\x00\xC0\x00", 3), QByteArray()), {{0, 0, false}}},
        ProgramsCase{"one_program", oneNoteMidi(1, 40), {{0, 0, false}, {0, 40, false}}},
        ProgramsCase{"a_note_on_the_drum_channel_sounds_the_kit", withTrack({0x00, 0x99, 36, 100, 0x10, 0x89, 36, 0}),
                     {{128, 0, true}}},
        ProgramsCase{"a_note_on_at_velocity_nought_sounds_nothing", withTrack({0x00, 0x90, 60, 0}), {}},
        ProgramsCase{"channels_apart", withTrack({0x00, 0xC0, 0x05, 0x00, 0xC3, 0x05, 0x00, 0xC1, 0x20}),
                     {{0, 5, false}, {0, 32, false}}},
        ProgramsCase{"drum_channel_takes_bank_128", withTrack({0x00, 0xB9, 0x00, 0x05, 0x00, 0xC9, 0x10}),
                     {{128, 16, true}}},
        ProgramsCase{"every_bank_of_the_channel", withTrack({0x00, 0xB1, 0x00, 0x08, 0x00, 0xC1, 0x04,
                                                             0x10, 0xB1, 0x00, 0x00}),
                     {{0, 4, false}, {8, 4, false}}},
        ProgramsCase{"running_status", withTrack({0x00, 0xC2, 0x07, 0x10, 0x09, 0x00, 0x92, 60, 100, 0x10, 61, 100}),
                     {{0, 0, false}, {0, 7, false}, {0, 9, false}}},
        ProgramsCase{"meta_and_sysex_skipped", withTrack({0x00, 0xFF, 0x01, 0x03, 0xC0, 0xC1, 0xC2,
                                                          0x00, 0xF0, 0x03, 0xC0, 0x01, 0xF7, 0x00, 0xC0, 0x0B}),
                     {{0, 11, false}}},
        ProgramsCase{"tracks_share_channels", twoTracks(), {{0, 48, false}, {8, 48, false}}},
        ProgramsCase{"cut_short_keeps_what_was_read", withTrack({0x00, 0xC4, 0x02, 0x00, 0xC5}).chopped(4),
                     {{0, 2, false}}},
        ProgramsCase{"running_status_with_nothing_to_run_on", withTrack({0x00, 0x20, 0x00, 0xC0, 0x01}), {}},
        ProgramsCase{"not_a_midi_file", QByteArray("RIFF\x10\x00\x00\x00WAVEfmt "), {}}),
    [](const auto &info) { return std::string(info.param.what); });

// ---- Input and message boxes, driven for real ----

namespace {

// Runs action on the modal box once it is up; the result is checked outside,
// since an assertion inside the lambda would only leave the lambda.
template <typename Action>
void whenModalBoxShows(Action action)
{
    QTimer::singleShot(0, [action] {
        QWidget *box = QApplication::activeModalWidget();
        if (box)
            action(box);
    });
}

void pressKey(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace

TEST(QtDialogsTest, TheInputBoxReturnsWhatWasTypedAndNothingOnCancel)
{
    QtDialogs dialogs;
    QString title;
    whenModalBoxShows([&title](QWidget *box) {
        title = box->windowTitle();
        auto *edit = box->findChild<QLineEdit *>();
        edit->setText(QStringLiteral("Mary"));
        pressKey(edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.InputBox(QStringLiteral("Your name?"), QStringLiteral("ZUNO!")), QStringLiteral("Mary"));
    EXPECT_EQ(title, QStringLiteral("ZUNO!"));

    whenModalBoxShows([](QWidget *box) {
        box->findChild<QLineEdit *>()->setText(QStringLiteral("typed, then cancelled"));
        pressKey(box, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.InputBox(QStringLiteral("Your name?"), QStringLiteral("ZUNO!")), QString());
}

TEST(QtDialogsTest, TheMessageBoxReturnsTheButtonPressed)
{
    QtDialogs dialogs;
    struct Case { QMessageBox::StandardButton press; int expected; };
    for (const Case &c : {Case{QMessageBox::Yes, MsgBoxResult::Yes}, Case{QMessageBox::No, MsgBoxResult::No}}) {
        whenModalBoxShows([c](QWidget *box) { static_cast<QMessageBox *>(box)->button(c.press)->click(); });
        EXPECT_EQ(dialogs.MsgBox(QStringLiteral("Use computer generated words?"), 36, QStringLiteral("ZUNO!")), c.expected);
    }
}

// Closes the message box that is up once enough has happened under it, or
// after five seconds when it never does: the test then judges what the timer
// did under the box, however slowly a busy machine let it tick.
[[nodiscard]] ModalDriver closeTheBoxOnce(const std::function<bool()> &enoughHappened)
{
    QElapsedTimer since;
    since.start();
    return ModalDriver("the message box", [enoughHappened, since](QWidget *top) {
        auto *box = qobject_cast<QMessageBox *>(top);
        if (!box || (!enoughHappened() && since.elapsed() < 5000))
            return false;
        box->button(QMessageBox::Ok)->click();
        return true;
    });
}

// What a test of a real box does when the box it waits for never comes,
// while another is up.
void waitForAWindowThatNeverComesUnderABox()
{
    QtDialogs dialogs;
    const ModalDriver driver(
        "a window that never comes", [](QWidget *) { return false; }, std::chrono::milliseconds(20),
        std::chrono::milliseconds(200));
    dialogs.MsgBox(QStringLiteral("Nobody answers this"), 0, QStringLiteral("ZUNO!"));
}

// Such a test looked for its window for ever, and the box that was up never
// closed: it hung the suite instead of failing.
TEST(ModalDriverTest, AWindowThatNeverComesFailsTheTestAndTheBoxThatIsUpCloses)
{
    EXPECT_NONFATAL_FAILURE(waitForAWindowThatNeverComesUnderABox(), "waited 200 ms for a window that never comes");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtDialogsTest, TimersKeepTickingUnderAModalBox)
{
    QtDialogs dialogs;
    Timer timer(5, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    const ModalDriver closer = closeTheBoxOnce([&] { return ticks > 3; });
    dialogs.MsgBox(QStringLiteral("Wait"), 0, QStringLiteral("ZUNO!"));
    EXPECT_GT(ticks, 3);
}

TEST(TimerTest, ATimerTicksOnUnderAModalBoxItsOwnHandlerOpened)
{
    QtDialogs dialogs;
    Timer timer(5, true);
    int outerTicks = 0, nestedTicks = 0;
    bool inHandler = false;
    timer.onTimer = [&] {
        if (inHandler) {
            ++nestedTicks;
            return;
        }
        inHandler = true;
        ++outerTicks;
        const ModalDriver closer = closeTheBoxOnce([&] { return nestedTicks > 3; });
        dialogs.MsgBox(QStringLiteral("Wait"), 0, QStringLiteral("ZUNO!"));
        timer.setEnabled(false);
        inHandler = false;
    };
    QElapsedTimer clock;
    clock.start();
    while (outerTicks == 0 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(outerTicks, 1);
    EXPECT_GT(nestedTicks, 3) << "the ticks during the modal box must come";
}

// ---- Pasting into the text boxes ----

TEST(PasteTest, AMultiLineBoxTakesPlainTextAndAClipboardWithNothingDoesNoHarm)
{
    for (const ClipboardCase &c : clipboardCases()) {
        MultiLineTextBox box(nullptr);
        box.setPlainText(QStringLiteral(" 100"));
        box.show();
        box.setFocus();
        box.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setMimeData(c.offer());
        // Both of the desktop's paste keys.
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(box.toPlainText(), QStringLiteral(" 100") + c.pasted + c.pasted) << c.what;
    }
    QGuiApplication::clipboard()->clear();
}

TEST(PasteTest, TheInputBoxTakesAPasteAndAClipboardWithNothingDoesNoHarm)
{
    QtDialogs dialogs;
    for (const ClipboardCase &c : clipboardCases()) {
        QGuiApplication::clipboard()->setMimeData(c.offer());
        whenModalBoxShows([](QWidget *box) {
            auto *edit = box->findChild<QLineEdit *>();
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("Ann"));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            pressKey(edit, Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.InputBox(QStringLiteral("Your name?"), QStringLiteral("ZUNO!")),
                  QStringLiteral("Ann") + c.pasted)
            << c.what;
    }
    QGuiApplication::clipboard()->clear();
}

// ---- A window destroyed from outside ----

TEST(WindowWatchTest, OnlyTheDestructionOfTheWatchedWindowEndsTheGame)
{
    QWidget window, other;
    window.winId();
    other.winId();
    int ended = 0;
    platform::WindowWatch watch(window, [&ended] { ++ended; });
    auto destroyNotify = [](QWidget &of, std::uint8_t type) {
        xcb_destroy_notify_event_t event{};
        event.response_type = type;
        event.window = xcb_window_t(of.winId());
        return event;
    };
    struct Case { const char *what; QByteArray eventType; xcb_destroy_notify_event_t event; int ended; };
    const Case cases[] = {
        {"another window destroyed", "xcb_generic_event_t", destroyNotify(other, XCB_DESTROY_NOTIFY), 0},
        {"another kind of event", "xcb_generic_event_t", destroyNotify(window, XCB_UNMAP_NOTIFY), 0},
        {"another platform's event", "windows_generic_MSG", destroyNotify(window, XCB_DESTROY_NOTIFY), 0},
        {"the window destroyed, as sent by another client", "xcb_generic_event_t",
         destroyNotify(window, XCB_DESTROY_NOTIFY | 0x80), 1},
        {"and once only", "xcb_generic_event_t", destroyNotify(window, XCB_DESTROY_NOTIFY), 1},
    };
    for (const Case &c : cases) {
        xcb_destroy_notify_event_t event = c.event;
        EXPECT_FALSE(watch.nativeEventFilter(c.eventType, &event, nullptr)) << c.what << ": Qt sees the event too";
        QCoreApplication::processEvents();
        EXPECT_EQ(ended, c.ended) << c.what;
    }
}

// ---- The record file ----

class RecordFileTest : public ::testing::Test {
protected:
    QString path(const QString &name = QStringLiteral("Dazor.DAT")) const { return QDir(folder.path()).filePath(name); }
    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    static void put(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Sets the time the file (or the link itself) last changed to so long ago.
    static void changedAgo(const QString &file, std::chrono::seconds ago)
    {
        const timespec then{std::time(nullptr) - ago.count(), 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
            << file.toStdString();
    }
    // Long enough ago for a save's temporary file to be a left-over.
    static constexpr std::chrono::seconds LongAgo = RecordFile::LeftOverAge + std::chrono::minutes(1);
    QTemporaryDir folder;
};

TEST_F(RecordFileTest, TheDriveRootIsTheDataFolderAndAMissingFileIsMadeEmpty)
{
    const QString nested = folder.path() + QStringLiteral("/not/yet");
    RecordFile file(nested);
    ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 141)) << file.errorString().toStdString();
    EXPECT_EQ(file.path(), nested + QStringLiteral("/Dazor.DAT"));
    EXPECT_TRUE(QFileInfo(file.path()).isFile());
    EXPECT_EQ(QFileInfo(file.path()).size(), 0);
    EXPECT_EQ(file.read(1), QByteArray());
}

TEST_F(RecordFileTest, ARecordIsReadAsFarAsTheFileHoldsIt)
{
    put(path(), QByteArray(141, 'A') + QByteArray(50, 'B'));
    RecordFile file(folder.path());
    ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 141));
    EXPECT_EQ(file.read(1), QByteArray(141, 'A'));
    EXPECT_EQ(file.read(2), QByteArray(50, 'B'));
    EXPECT_EQ(file.read(3), QByteArray());
}

TEST_F(RecordFileTest, AWriteReplacesItsRecordAndKeepsEveryOtherByte)
{
    struct Case {
        const char *what;
        QByteArray before, after;
    };
    const QByteArray record(141, 'N');
    const Case cases[] = {
        {"a longer file keeps its tail", QByteArray(300, 'x'), record + QByteArray(159, 'x')},
        {"a short file becomes one record", QByteArray(50, 'x'), record},
        {"an empty file becomes one record", QByteArray(), record},
    };
    for (const Case &c : cases) {
        put(path(), c.before);
        RecordFile file(folder.path());
        ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 141)) << c.what;
        ASSERT_TRUE(file.write(1, record)) << c.what << ": " << file.errorString().toStdString();
        EXPECT_EQ(contents(path()), c.after) << c.what;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Dazor.DAT")})
            << c.what << ": no temporary file is left behind";
    }
}

// A save killed between writing its temporary file and the rename left that
// file beside the score file for good; the next save clears such left-overs
// away, and nothing else: not a player's own copies, whatever they are called,
// nor the file of a save that may still be writing it.
TEST_F(RecordFileTest, TheNextSaveRemovesWhatKilledSavesLeftAndNothingElse)
{
    using std::chrono::minutes;
    enum Kind { AFile, AFolder, ALink };
    struct Entry { const char *name; Kind kind; std::chrono::seconds changedAgo; bool removed; };
    const Entry entries[] = {
        {"Dazor.DAT.unfinished-save-a1B2c3", AFile, LongAgo, true},
        {"Dazor.DAT.unfinished-save-ZZZZZZ", AFile, minutes(60 * 24 * 400), true},
        {"Dazor.DAT.unfinished-save-n0wn0w", AFile, minutes(0), false},
        {"Dazor.DAT.unfinished-save-Near1y", AFile, RecordFile::LeftOverAge - minutes(1), false},
        {"Dazor.DAT.backup", AFile, LongAgo, false},
        {"Dazor.DAT.old123", AFile, LongAgo, false},
        {"Dazor.DAT.bak", AFile, LongAgo, false},
        {"Dazor.DAT~", AFile, LongAgo, false},
        {"Dazor.DAT.a1B2c3", AFile, LongAgo, false},
        {"Dazor.DAT.unfinished-save-a1B2c3d", AFile, LongAgo, false},
        {"Other.DAT.unfinished-save-a1B2c3", AFile, LongAgo, false},
        {"dazor.dat.unfinished-save-a1B2c3", AFile, LongAgo, false},
        {"Dazor.DAT.unfinished-save-Fo1der", AFolder, LongAgo, false},
        {"Dazor.DAT.unfinished-save-L1nk00", ALink, LongAgo, false},
    };
    put(path(QStringLiteral("linked")), "not ours");
    changedAgo(path(QStringLiteral("linked")), LongAgo);
    for (const Entry &e : entries) {
        const QString entry = path(QString::fromLatin1(e.name));
        if (e.kind == AFile)
            put(entry, "left over");
        else if (e.kind == AFolder)
            ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(e.name)));
        else
            ASSERT_TRUE(QFile::link(path(QStringLiteral("linked")), entry));
        changedAgo(entry, e.changedAgo);
    }
    RecordFile file(folder.path());
    ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 4));
    ASSERT_TRUE(file.write(1, "1234")) << file.errorString().toStdString();
    for (const Entry &e : entries) {
        const QFileInfo entry(path(QString::fromLatin1(e.name)));
        EXPECT_EQ(!entry.exists() && !entry.isSymLink(), e.removed) << e.name;
    }
    EXPECT_EQ(contents(path(QStringLiteral("linked"))), QByteArray("not ours"));
    EXPECT_EQ(contents(path()), QByteArray("1234"));
}

// What a save kills leaves is what a later save sweeps: the two agree on the
// temporary file's name and folder, also when the score file is a link to a
// file elsewhere, beside which the temporary file is made.
TEST_F(RecordFileTest, TheTemporaryFileOfAKilledSaveIsSweptByALaterSave)
{
    QTemporaryDir elsewhere;
    const QString linkedFile = QDir(elsewhere.path()).filePath(QStringLiteral("scores"));
    struct Case {
        const char *what;
        QString scoreFile;   // where the file's bytes are, beside which the save writes
        QString shapeOfLeftOver;
    };
    const Case cases[] = {
        {"the file itself", path(), QStringLiteral("Dazor.DAT.unfinished-save-??????")},
        {"a link to a file elsewhere", linkedFile, QStringLiteral("scores.unfinished-save-??????")},
    };
    for (const Case &c : cases) {
        QFile::remove(path());
        put(c.scoreFile, QByteArray(141, 'A'));
        if (c.scoreFile != path()) {
            ASSERT_TRUE(QFile::link(c.scoreFile, path())) << c.what;
        }
        const QDir savedIn = QFileInfo(c.scoreFile).dir();
        QStringList leftOvers;
        for (int round = 0; round < 200 && leftOvers.isEmpty(); ++round) {
            QProcess writer;
            writer.start(QStringLiteral(RECORD_WRITER), {folder.path()});
            ASSERT_TRUE(writer.waitForReadyRead(5000)) << c.what << ", round " << round;
            QThread::usleep(unsigned(round % 20) * 100);
            writer.kill();
            ASSERT_TRUE(writer.waitForFinished(5000));
            leftOvers = savedIn.entryList({QFileInfo(c.scoreFile).fileName() + QStringLiteral("?*")}, QDir::Files);
        }
        ASSERT_EQ(leftOvers.size(), 1) << c.what << ": no kill fell while a temporary file existed";
        EXPECT_TRUE(QDir::match(c.shapeOfLeftOver, leftOvers.front())) << c.what << ": " << leftOvers.front().toStdString();
        changedAgo(savedIn.filePath(leftOvers.front()), LongAgo);
        RecordFile file(folder.path());
        ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 141)) << c.what;
        ASSERT_TRUE(file.write(1, QByteArray(141, 'N'))) << c.what;
        EXPECT_EQ(savedIn.entryList({QFileInfo(c.scoreFile).fileName() + QStringLiteral("*")}, QDir::Files),
                  QStringList{QFileInfo(c.scoreFile).fileName()})
            << c.what;
        EXPECT_EQ(contents(path()), QByteArray(141, 'N')) << c.what;
    }
}

// The temporary file of another run's save under way is no left-over, even
// when that save has been held up for longer than a save takes: it stays
// until that save is over.
TEST_F(RecordFileTest, ASaveLeavesTheTemporaryFileOfAnotherSaveUnderWayAlone)
{
    const QString stray = path(QStringLiteral("Dazor.DAT.unfinished-save-x1Y2z3"));
    put(stray, "another run's save");
    changedAgo(stray, LongAgo);
    RecordFile file(folder.path());
    ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 4));
    {
        // What every save holds while its temporary file exists.
        const int otherSave = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(otherSave, 0);
        ASSERT_EQ(::flock(otherSave, LOCK_SH), 0);
        EXPECT_TRUE(file.write(1, "1234")) << file.errorString().toStdString();
        EXPECT_TRUE(QFileInfo::exists(stray)) << "taken away while its save was under way";
        ::close(otherSave);
    }
    EXPECT_TRUE(file.write(1, "5678"));
    EXPECT_FALSE(QFileInfo::exists(stray)) << "once nothing holds it, it is a left-over";
    EXPECT_EQ(contents(path()), QByteArray("5678"));
}

// A score file reached through a link stays reached through it, and a save
// keeps the rights the player gave the file.
TEST_F(RecordFileTest, ASaveReplacesTheFileALinkLeadsToAndKeepsItsRights)
{
    QTemporaryDir elsewhere;
    const QString real = QDir(elsewhere.path()).filePath(QStringLiteral("scores"));
    put(real, QByteArray(141, 'A'));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(real, path()));
    RecordFile file(folder.path());
    ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 141));
    ASSERT_TRUE(file.write(1, QByteArray(141, 'N'))) << file.errorString().toStdString();
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(contents(real), QByteArray(141, 'N'));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(RecordFileTest, WhatIsNoRegularFileIsNeitherReadNorWrittenThrough)
{
    struct Case {
        const char *what;
        std::function<void()> make;
        const char *reason;
    };
    const QString file = path();
    const Case cases[] = {
        {"a folder", [&] { QDir().mkdir(file); }, "folder"},
        {"a pipe, which would block a reader", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0); },
         "pipe"},
        {"a link to an endless device", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file)); }, "device"},
        {"a file far larger than a record file",
         [&] {
             QFile huge(file);
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
             huge.write(QByteArray(141, 'A'));
             ASSERT_TRUE(huge.resize(RecordFile::LargestFile + 1));
         },
         "larger"},
    };
    for (const Case &c : cases) {
        c.make();
        const QFileInfo before(file);
        QElapsedTimer clock;
        clock.start();
        RecordFile records(folder.path());
        EXPECT_FALSE(records.open(QStringLiteral("C:\\Dazor.DAT"), 141)) << c.what;
        EXPECT_EQ(records.read(1), QByteArray()) << c.what;
        EXPECT_FALSE(records.write(1, QByteArray(141, 'N'))) << c.what;
        EXPECT_TRUE(records.errorString().contains(QLatin1String(c.reason))) << c.what << ": "
                                                                            << records.errorString().toStdString();
        EXPECT_LT(clock.elapsed(), 2000) << c.what << ": nothing waits";
        const QFileInfo after(file);
        EXPECT_EQ(after.isDir(), before.isDir()) << c.what;
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.what;
        EXPECT_EQ(after.size(), before.size()) << c.what;
        if (after.isFile() && !after.isSymLink() && !after.isDir()) {
            EXPECT_EQ(contents(file).left(141), QByteArray(141, 'A')) << c.what;
        }
        QFile::remove(file);
        QDir().rmdir(file);
    }
}

TEST_F(RecordFileTest, WithoutAUsableDataFolderThereIsNoFileAndAWriteSaysWhy)
{
    put(path(QStringLiteral("plain")), "a file");
    struct Case {
        const char *what;
        QString dataFolder;
        const char *reason;
    };
    const Case cases[] = {
        {"no folder at all", QString(), "no per-user data folder"},
        {"a relative folder, which would land wherever the game runs", QStringLiteral("relative/data"),
         "no per-user data folder"},
        {"a folder that is a file", path(QStringLiteral("plain")), "cannot be made"},
        {"a file system that takes no new files", QStringLiteral("/proc/zuno"), "cannot be made"},
    };
    for (const Case &c : cases) {
        RecordFile file(c.dataFolder);
        EXPECT_FALSE(file.open(QStringLiteral("C:\\Dazor.DAT"), 141)) << c.what;
        EXPECT_EQ(file.read(1), QByteArray()) << c.what;
        EXPECT_FALSE(file.write(1, QByteArray(141, 'N'))) << c.what;
        EXPECT_TRUE(file.errorString().contains(QLatin1String(c.reason))) << c.what << ": "
                                                                          << file.errorString().toStdString();
        EXPECT_FALSE(file.path().isEmpty()) << c.what << ": a failed save can still name the file";
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative/data"))) << "nothing is made in the current folder";
    EXPECT_EQ(contents(path(QStringLiteral("plain"))), QByteArray("a file"));
}

TEST_F(RecordFileTest, AWriteTheDiskRefusesPartWayLeavesTheOldFileWhole)
{
    // A limit on file sizes stands in for a full disk: the write fails after
    // some bytes have gone out.
    const QByteArray old = QByteArray(141, 'A') + QByteArray(4000, 'T');
    put(path(), old);
    RecordFile file(folder.path());
    ASSERT_TRUE(file.open(QStringLiteral("C:\\Dazor.DAT"), 141));
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{1000, limit.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = file.write(1, QByteArray(141, 'N'));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_EQ(contents(path()), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Dazor.DAT")});
}

TEST_F(RecordFileTest, AWriterKilledAtAnyMomentLeavesAWholeOldOrAWholeNewRecord)
{
    const QByteArray tail(59, 'T');
    put(path(), QByteArray(141, 'A') + tail);
    std::mt19937 pause(7);
    std::set<char> seen;
    constexpr int Rounds = 150;
    for (int round = 0; round < Rounds; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER), {folder.path()});
        ASSERT_TRUE(writer.waitForReadyRead(5000)) << "round " << round;
        // Kill it somewhere in the middle of its writes, at a different moment each round.
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(pause));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(5000));
        const QByteArray left = contents(path());
        ASSERT_EQ(left.size(), 200) << "round " << round;
        ASSERT_TRUE(left.left(141) == QByteArray(141, 'A') || left.left(141) == QByteArray(141, 'B'))
            << "round " << round << ": a torn record " << left.left(141).toStdString();
        ASSERT_EQ(left.mid(141), tail) << "round " << round;
        seen.insert(left[0]);
    }
    EXPECT_EQ(seen, (std::set<char>{'A', 'B'})) << "the kills fell while records were being written";
}

TEST(DataFolderTest, ARelativeXdgDataHomeIsIgnored)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString name = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(perUserDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/") + name);
    qputenv("XDG_DATA_HOME", "/somewhere/data");
    EXPECT_EQ(perUserDataFolder(), QStringLiteral("/somewhere/data/") + name);
    qputenv("XDG_DATA_HOME", saved);
}

// ---- The help viewer ----

TEST(HelpViewerTest, TheHelpShowsInAWindowOfItsOwnFromItsContentsOrSaysTheFileIsMissing)
{
    QtHelpViewer viewer;
    viewer.showContents(QStringLiteral(RUN_DIR "/zuno.hlp"));
    QTextBrowser *window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr) << "it neither blocks the game nor keeps it running";
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zuno! Help"));
    EXPECT_TRUE(window->toPlainText().startsWith(QStringLiteral("Zuno!"))) << "opened at its contents";
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("How to play")));

    QTemporaryDir empty;
    const QString missing = empty.path() + QStringLiteral("/zuno.hlp");
    viewer.showContents(missing);
    EXPECT_EQ(viewer.window(), window) << "one help window";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->toPlainText(), QStringLiteral("The help file %1 cannot be found.").arg(missing));
}

// ---- Faces ----

// With only the faces the set-up installs, the desktop's default face can
// resolve to Liberation Mono, which would set the menus, boxes and help in a
// typewriter's letters; a desktop's own proportional face is the player's
// choice and stays.
TEST(FacesTest, WhatThePlatformDrawsKeepsTheDesktopsFaceUnlessItIsFixedPitch)
{
    struct Case { const char *what; const char *desktop; const char *expected; };
    const Case cases[] = {
        {"a fixed-pitch default", "Liberation Mono", "Liberation Sans"},
        {"a proportional default", "Liberation Serif", "Liberation Serif"},
    };
    for (const Case &c : cases) {
        QFont desktop(QString::fromLatin1(c.desktop));
        desktop.setPointSizeF(10.5);
        const QFont face = proportionalFace(desktop);
        EXPECT_EQ(QFontInfo(face).family().toStdString(), c.expected) << c.what;
        const QFontMetricsF metrics(face);
        EXPECT_LT(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('M'))) << c.what;
        EXPECT_EQ(face.pointSizeF(), 10.5) << c.what;
    }
}

// ---- What the platform writes to the terminal ----

TEST(PlatformMessagesTest, ThePlatformsNotesAreKeptOffTheTerminalAndEverythingElsePassesOn)
{
    static QStringList passedOn;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { passedOn << message; });
    quietPlatformMessages();
    displayConnected();
    struct Case { QtMsgType type; const char *category; const char *message; bool passesOn; };
    const Case cases[] = {
        {QtWarningMsg, "default", "This plugin does not support propagateSizeHints()", false},
        {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false},
        {QtWarningMsg, "default", "QStandardPaths: runtime directory '/tmp/r' is not owned by UID 0", false},
        {QtWarningMsg, "qt.qpa.xcb", "QXcbConnection: XCB error: 3 (BadWindow)", false},
        {QtCriticalMsg, "qt.qpa.xcb", "the display connection broke", true},
        {QtWarningMsg, "default", "QPainter::begin: Paint device returned engine == 0", true},
        {QtWarningMsg, "qt.text", "a note from elsewhere in Qt", true},
    };
    QStringList expected;
    for (const Case &c : cases) {
        const QLoggingCategory category(c.category);
        if (c.type == QtCriticalMsg)
            qCCritical(category, "%s", c.message);
        else
            qCWarning(category, "%s", c.message);
        if (c.passesOn)
            expected << QString::fromLatin1(c.message);
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(passedOn.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}
