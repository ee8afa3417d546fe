// What the sound server's default sink plays, recorded from its monitor with
// parec (package pulseaudio-utils): every frame, and when it was played.
//
// The monitor's frames come at the sink's own pace, and arrive only later than
// they played (the recorder's latency, a busy machine), never earlier: so a
// frame's moment is the earliest that the arrivals after it allow, each its
// count of frames later at 44,100 a second. A sink's pace is not exactly that
// (PulseAudio's null sink, which reckons its steps in whole microseconds,
// runs some 0.04 % fast), and arrivals long after a frame would set it the
// earlier the longer the recording ran, by 3-4 ms after six seconds; so only
// the arrivals within half a second of the sink's frames after it count, where
// that comes to 0.2 ms at most, and one of them is near on time. A server may
// stop the monitor while its sink idles (PipeWire does), or stop altogether
// (frozen): the frames after the pause then arrive later than their count
// says, and leave the moments before it as they were.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class SinkRecording {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int Rate = 44100;
    // A sample above half a step of 16-bit sound and a little more is sound.
    static constexpr float SilenceLevel = 2.0f / 32768;

    // latency: what the recorder asks of the server, in milliseconds.
    explicit SinkRecording(int latency)
    {
        const std::string latencyOption = "--latency-msec=" + std::to_string(latency);
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        recorder = ::fork();
        if (recorder == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
            ::execlp("parec", "parec", "--raw", "--format=float32le", "--channels=2", "--rate=44100",
                     latencyOption.c_str(), "--device=@DEFAULT_MONITOR@", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        if (recorder < 0) {
            ::close(ends[0]);
            return;
        }
        output = ends[0];
        reader = std::thread([this] { read(); });
    }
    ~SinkRecording()
    {
        if (recorder > 0) {
            ::kill(recorder, SIGKILL);   // the reader then sees the end of its output
            ::waitpid(recorder, nullptr, 0);
        }
        if (reader.joinable())
            reader.join();
        if (output >= 0)
            ::close(output);
    }
    SinkRecording(const SinkRecording &) = delete;
    SinkRecording &operator=(const SinkRecording &) = delete;

    // Whether the recorder started and has delivered a frame.
    bool recording()
    {
        const Clock::time_point asked = Clock::now();
        while (Clock::now() - asked < std::chrono::seconds(5)) {
            {
                std::lock_guard guard(lock);
                if (!left.empty())
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The moment of the last frame that sounded, if any did.
    std::optional<Clock::time_point> lastSound()
    {
        std::lock_guard guard(lock);
        if (lastSoundFrame < 0)
            return std::nullopt;
        return momentOf(lastSoundFrame);
    }

    // Seconds from the given moment to the first frame after it that sounds.
    // A caller polls it while the recording grows, under the lock the reader
    // needs: each call goes on from the frame the last one stopped at, which
    // for the same moment or a later one has nothing before it (a frame's
    // moment only ever moves earlier, as arrivals after it come in).
    std::optional<double> firstSoundAfter(Clock::time_point moment)
    {
        std::lock_guard guard(lock);
        if (moment < searchedAfter)
            searchedUpTo = 0;
        searchedAfter = moment;
        for (; searchedUpTo < long(left.size()); ++searchedUpTo)
            if (sounds(searchedUpTo) && momentOf(searchedUpTo) > moment)
                return std::chrono::duration<double>(momentOf(searchedUpTo) - moment).count();
        return std::nullopt;
    }

    // Both channels of every frame played after the given moment.
    std::pair<std::vector<float>, std::vector<float>> playedSince(Clock::time_point moment)
    {
        std::lock_guard guard(lock);
        long first = long(left.size());
        while (first > 0 && momentOf(first - 1) > moment)
            --first;
        return {std::vector<float>(left.begin() + first, left.end()), std::vector<float>(right.begin() + first, right.end())};
    }

private:
    struct Arrival {
        long frames;               // the recording's length once it had arrived
        Clock::time_point began;   // the moment of frame 0 that it and the arrivals after it allow
    };
    // How far after an arrival, in the sink's frames, later arrivals still set its frames' moments.
    static constexpr long Window = Rate / 2;

    bool sounds(long frame) const
    {
        return std::fabs(left[size_t(frame)]) > SilenceLevel || std::fabs(right[size_t(frame)]) > SilenceLevel;
    }

    Clock::time_point momentOf(long frame) const
    {
        const auto brought = std::upper_bound(arrivals.begin(), arrivals.end(), frame,
                                              [](long f, const Arrival &a) { return f < a.frames; });
        return brought->began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(frame) / Rate));
    }

    void read()
    {
        constexpr size_t FrameBytes = 2 * sizeof(float);
        std::vector<float> samples(2 * 256);
        size_t held = 0;   // bytes of a frame cut in two by the pipe
        for (;;) {
            const ssize_t got = ::read(output, reinterpret_cast<char *>(samples.data()) + held,
                                       samples.size() * sizeof(float) - held);
            if (got <= 0)
                break;
            const Clock::time_point arrived = Clock::now();
            held += size_t(got);
            const size_t frames = held / FrameBytes;
            std::lock_guard guard(lock);
            for (size_t i = 0; i < frames; ++i) {
                left.push_back(samples[2 * i]);
                right.push_back(samples[2 * i + 1]);
                if (sounds(long(left.size()) - 1))
                    lastSoundFrame = long(left.size()) - 1;
            }
            const long length = long(left.size());
            const Clock::time_point began =
                arrived - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(length) / Rate));
            if (frames > 0) {
                arrivals.push_back({length, began});
                for (auto earlier = arrivals.rbegin(); earlier != arrivals.rend() && earlier->frames + Window >= length;
                     ++earlier)
                    earlier->began = std::min(earlier->began, began);
            }
            std::memmove(samples.data(), reinterpret_cast<char *>(samples.data()) + frames * FrameBytes,
                         held - frames * FrameBytes);
            held -= frames * FrameBytes;
        }
    }

    pid_t recorder = -1;
    int output = -1;
    std::thread reader;
    std::mutex lock;
    std::vector<float> left, right;
    long lastSoundFrame = -1;
    std::vector<Arrival> arrivals;
    // Where firstSoundAfter stopped, and for which moment.
    Clock::time_point searchedAfter = Clock::time_point::min();
    long searchedUpTo = 0;
};
