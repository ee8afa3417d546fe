// Speed of the things a player waits for: a tile click with its tune start, the
// face tick, the timed game's clock tick, the first sound (also of every tune
// on a fresh synthesizer), the shuffle of each board and the score window.
// Start-up is timed as a whole process by startup_probe, and the animation's
// CPU by animation_load. Run from the run folder, offscreen:
//   cd build/game && QT_QPA_PLATFORM=offscreen ../bench/zuno_bench
#include "full_board.h"
#include "midi_bytes.h"
#include "scripted_services.h"

#include "game/program.h"
#include "platform/fluid_synth_device.h"
#include "platform/platform_messages.h"
#include "scores/score_tables.h"
#include "ui/hi_score_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

platform::FluidSynthDevice &sequencer()
{
    static platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline, QDir::currentPath());
    return device;
}

// One whole missed try: two clicks, each with its display-pause tick.
void TileClickAndTick(benchmark::State &state)
{
    sequencer().waitUntilReady(); // so that every click really starts its phrase
    ScriptedServices outside(&sequencer());
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    z.Timer3.fire();
    for (auto _ : state) {
        z.G[1]->click();
        z.Timer3.fire();
        z.G[3]->click();
        z.Timer3.fire();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(TileClickAndTick)->Unit(benchmark::kMicrosecond);

// The tune start every click makes: close, open the file, play.
void TuneStart(benchmark::State &state)
{
    platform::MMControl control(&sequencer(), QDir::current());
    sequencer().waitUntilReady();
    for (auto _ : state) {
        control.setShareable(false);
        control.setDeviceType(QStringLiteral("Sequencer"));
        control.setCommand(QStringLiteral("close"));
        control.setFileName(QStringLiteral("1c.MID"));
        control.setCommand(QStringLiteral("Open"));
        control.setCommand(QStringLiteral("play"));
        control.clearLog();
    }
}
BENCHMARK(TuneStart)->Unit(benchmark::kMicrosecond);

// One face tick on a full Expert board with every tile revealed.
void FaceTickFullExpertBoard(benchmark::State &state)
{
    ScriptedServices outside;
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    revealFullExpertBoard(z);
    for (auto _ : state)
        z.Timer2_Timer();
}
BENCHMARK(FaceTickFullExpertBoard)->Unit(benchmark::kMicrosecond);

// From "play" to the first sound the synthesizer renders, in audio time, with
// rendering as fast as it goes; the audio device then adds its own buffer.
void PlayToFirstSound(benchmark::State &state)
{
    platform::FluidSynthDevice &device = sequencer();
    device.waitUntilReady();
    const QByteArray tune = oneNoteMidi(1);
    constexpr int block = 64;
    float left[block], right[block];
    double latencyMs = 0;
    for (auto _ : state) {
        device.close();
        device.open(tune);
        device.play();
        int frames = 0;
        for (bool sounding = false; !sounding && frames < platform::FluidSynthDevice::SampleRate; frames += block) {
            device.render(left, right, block);
            for (int i = 0; i < block && !sounding; ++i)
                sounding = left[i] != 0.0f || right[i] != 0.0f;
        }
        latencyMs = 1000.0 * frames / platform::FluidSynthDevice::SampleRate;
    }
    device.close();
    state.counters["first_sound_ms"] = latencyMs;
    state.counters["device_buffer_ms"] = 1000.0 * platform::FluidSynthDevice::PeriodFrames *
                                         platform::FluidSynthDevice::Periods / platform::FluidSynthDevice::SampleRate;
}
BENCHMARK(PlayToFirstSound)->Unit(benchmark::kMicrosecond);

// One tick of the timed game's clock on a running Expert game: the clock line
// must keep up with its one-second ticks whatever else the window does.
void ClockTick(benchmark::State &state)
{
    ScriptedServices outside;
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    z.Level3();
    z.mnucontinuous->click();
    for (auto _ : state) {
        z.Timer5.fire();
        // A new line every tick, and never near the top of the count.
        if (z.ElapsedSeconds >= 1000)
            z.ElapsedSeconds = 100;
    }
}
BENCHMARK(ClockTick)->Unit(benchmark::kMicrosecond);

// From "play" to the first sound of every tune in the folder, in wall-clock
// time, on a synthesizer that has just come up: the first tune of each
// instrument included, so any instrument still to be read from the soundfont
// shows here as the time the audio thread would lose.
void FirstSoundOfEveryTune(benchmark::State &state)
{
    const QDir folder = QDir::current();
    std::vector<QByteArray> tunes;
    for (const QString &name : folder.entryList({QStringLiteral("*.MID")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            tunes.push_back(file.readAll());
    }
    constexpr int block = 64;
    float left[block], right[block];
    double worstMs = 0, totalMs = 0;
    long starts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto device = std::make_unique<platform::FluidSynthDevice>(platform::FluidSynthDevice::Output::Offline, QDir::currentPath());
        device->waitUntilReady();
        state.ResumeTiming();
        for (const QByteArray &tune : tunes) {
            const auto started = std::chrono::steady_clock::now();
            device->close();
            device->open(tune);
            device->play();
            bool sounding = false;
            for (int frames = 0; !sounding && frames < platform::FluidSynthDevice::SampleRate; frames += block) {
                device->render(left, right, block);
                for (int i = 0; i < block && !sounding; ++i)
                    sounding = left[i] != 0.0f || right[i] != 0.0f;
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            worstMs = std::max(worstMs, ms);
            totalMs += ms;
            ++starts;
        }
        state.PauseTiming();
        device.reset();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["mean_ms"] = starts ? totalMs / double(starts) : 0;
}
BENCHMARK(FirstSoundOfEveryTune)->Unit(benchmark::kMillisecond)->Iterations(3);

void ShuffleBoard(benchmark::State &state)
{
    ScriptedServices outside;
    Program program(outside.services);
    program.start();
    Zuno &z = program.zuno;
    z.SkillLevel = int16(state.range(0));
    z.ChangeLevels();
    for (auto _ : state)
        z.Scramble();
}
BENCHMARK(ShuffleBoard)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// The score window from nothing to its first paint: it is loaded anew for
// every showing, so this is what each showing costs before the player sees it.
void ScoreWindowOpen(benchmark::State &state)
{
    ProgramState tables;
    setDefaultTables(tables);
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        FrmHiScore window(nullptr, tables, dialogs);
        window.Form_Load();
        window.show();
        window.repaint();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(ScoreWindowOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    platform::quietPlatformMessages();
    QApplication app(argc, argv);
    platform::displayConnected();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
