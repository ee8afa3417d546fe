// The stand-ins for the desktop platform: text helpers, random numbers,
// timers, the picture lists and the multimedia control's device.
#include "midi_bytes.h"
#include "recording_device.h"

#include "platform/dialogs.h"
#include "platform/fluid_synth_device.h"
#include "platform/midi_programs.h"
#include "platform/mm_control.h"
#include "platform/picture_list.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace platform;

TEST(TextTest, NumberTextPutsOneBlankBeforeNonNegativeNumbers)
{
    const std::pair<int, const char *> cases[] = {{0, " 0"}, {7, " 7"}, {32767, " 32767"}, {-3, "-3"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(numberText(value), QString::fromLatin1(text)) << value;
}

TEST(TextTest, ProperCaseAndFixedWidth)
{
    EXPECT_EQ(properCase("mary ann o'neil"), QStringLiteral("Mary Ann O'neil"));
    EXPECT_EQ(properCase("JOHN"), QStringLiteral("John"));
    EXPECT_EQ(fixedWidth("Ann", 10), QStringLiteral("Ann       "));
    EXPECT_EQ(fixedWidth("Bartholomew Smith", 10), QStringLiteral("Bartholome"));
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
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QFile tune(folder.filePath("12A.MID"));
        ASSERT_TRUE(tune.open(QIODevice::WriteOnly));
        tune.write(oneNoteMidi(1));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    void start(const QString &name)
    {
        control.setCommand("close");
        control.setFileName(name);
        control.setCommand("Open");
        control.setCommand("play");
    }

    QTemporaryDir folder;
    QString previous;
    RecordingDevice device;
    MMControl control{&device};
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
    FluidSynthDevice device(FluidSynthDevice::Output::Offline);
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
    FluidSynthDevice device(FluidSynthDevice::Output::Offline);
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
    FluidSynthDevice device(FluidSynthDevice::Output::Offline);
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
    FluidSynthDevice device(FluidSynthDevice::Output::Offline, QStringLiteral("/nonexistent/none.sf2"));
    EXPECT_FALSE(device.waitUntilReady());
    EXPECT_TRUE(device.open(oneNoteMidi(1)));
    device.play();
    std::vector<float> left(4096), right(4096);
    device.render(left.data(), right.data(), 4096);
    EXPECT_EQ(*std::max_element(left.begin(), left.end()), 0.0f);
    device.close();

    FluidSynthDevice ready(FluidSynthDevice::Output::Offline);
    EXPECT_FALSE(ready.open(QByteArray("not a midi file"))) << "bytes that are no MIDI file are refused";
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

TEST(QtDialogsTest, TimersKeepTickingUnderAModalBox)
{
    QtDialogs dialogs;
    Timer timer(5, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    QTimer::singleShot(100, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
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
        QTimer::singleShot(150, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        dialogs.MsgBox(QStringLiteral("Wait"), 0, QStringLiteral("ZUNO!"));
        timer.setEnabled(false);
        inHandler = false;
    };
    QElapsedTimer clock;
    clock.start();
    while (outerTicks == 0 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(outerTicks, 1);
    EXPECT_GT(nestedTicks, 3) << "the tick during the modal box must come";
}
