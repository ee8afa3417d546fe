// Renders every tune of the run folder through the sequencer device, one after
// another as the game plays them (close, open, play, then render until the
// player stops), and either keeps the renders or compares them sample for
// sample with renders kept before, so that a change to the device can show it
// leaves the sound alone. From the run folder:
//   cd build/game && ../bench/tune_renders write /tmp/before
//   (change the device, rebuild)
//   ../bench/tune_renders compare /tmp/before
#include "platform/fluid_synth_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Interleaved left and right samples of the whole tune.
std::vector<float> render(platform::FluidSynthDevice &device, const QByteArray &midi)
{
    constexpr int block = 1024;
    constexpr int longest = 60 * platform::FluidSynthDevice::SampleRate;
    std::vector<float> left(block), right(block), both;
    device.close();
    device.open(midi);
    device.play();
    for (int frames = 0; device.isPlaying() && frames < longest; frames += block) {
        device.render(left.data(), right.data(), block);
        for (int i = 0; i < block; ++i) {
            both.push_back(left[i]);
            both.push_back(right[i]);
        }
    }
    return both;
}

struct Difference {
    long samplesApart = 0;  // samples that are not bit for bit the same
    float largest = 0;      // the largest difference of one sample
};

Difference compareSamples(const std::vector<float> &now, const std::vector<float> &before)
{
    Difference d;
    const size_t common = std::min(now.size(), before.size());
    for (size_t i = 0; i < common; ++i) {
        if (std::memcmp(&now[i], &before[i], sizeof(float)) != 0) {
            ++d.samplesApart;
            d.largest = std::max(d.largest, std::fabs(now[i] - before[i]));
        }
    }
    d.samplesApart += long(std::max(now.size(), before.size()) - common);
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool write = argc == 3 && std::strcmp(argv[1], "write") == 0;
    if (argc != 3 || (!write && std::strcmp(argv[1], "compare") != 0)) {
        std::fprintf(stderr, "usage: tune_renders write|compare <folder of renders>\n");
        return 2;
    }
    const QDir renders(QString::fromLocal8Bit(argv[2]));
    if (write)
        renders.mkpath(QStringLiteral("."));
    platform::FluidSynthDevice device(platform::FluidSynthDevice::Output::Offline, QDir::currentPath());
    if (!device.waitUntilReady()) {
        std::fprintf(stderr, "no soundfont\n");
        return 1;
    }
    const QDir folder = QDir::current();
    int tunes = 0, tunesApart = 0;
    long samples = 0;
    for (const QString &name : folder.entryList({QStringLiteral("*.MID")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const std::vector<float> now = render(device, file.readAll());
        ++tunes;
        samples += long(now.size());
        QFile kept(renders.filePath(name + QStringLiteral(".f32")));
        if (write) {
            if (!kept.open(QIODevice::WriteOnly) ||
                kept.write(reinterpret_cast<const char *>(now.data()), qint64(now.size() * sizeof(float))) < 0)
                return 1;
            continue;
        }
        if (!kept.open(QIODevice::ReadOnly)) {
            std::printf("%-9s no render kept before\n", qPrintable(name));
            ++tunesApart;
            continue;
        }
        const QByteArray bytes = kept.readAll();
        std::vector<float> before(size_t(bytes.size()) / sizeof(float));
        std::memcpy(before.data(), bytes.constData(), before.size() * sizeof(float));
        const Difference d = compareSamples(now, before);
        if (d.samplesApart > 0) {
            ++tunesApart;
            std::printf("%-9s %ld of %zu samples differ (before: %zu), largest difference %.3g\n", qPrintable(name),
                        d.samplesApart, now.size(), before.size(), double(d.largest));
        }
    }
    std::printf("%s %d tunes, %ld samples", write ? "kept" : "compared", tunes, samples);
    if (!write)
        std::printf(": %d differ\n", tunesApart);
    else
        std::printf("\n");
    return tunesApart == 0 ? 0 : 1;
}
