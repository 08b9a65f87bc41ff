// The two sound outputs Brindle could play through, measured the same way
// against a private PulseAudio daemon whose pipe sink writes what is played
// in real time: Qt Multimedia's QAudioSink (pull mode, its buffer set with
// --qt-buffer-ms, 0 for Qt's default) and RtAudio's PulseAudio API (a
// callback, two buffers of 512 frames, as the player opens it). Each plays
// silence through LoopMixer, switches to a tone at a known time, and the
// bench finds the tone in the sink's stream: the time from the switch to
// the block that holds its first sample is the switch latency. CPU is this
// process's user + system time while the tone plays for five seconds.
//
//   bench_sound_output [--runs=N] [--qt-buffer-ms=MS]
//
// A switch is heard no sooner than the sink's next block (about 23 ms), so
// the figures are the switch's time to the sink's output, not less.
#include "BenchCommon.h"
#include "LoopMixer.h"
#include "Player.h"
#include "PrivatePulse.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <RtAudio.h>

#include <thread>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

using brindle::core::LoopMixer;
using brindle::core::Sound;

Sound tone()
{
    auto samples = std::make_shared<std::vector<float>>(44100 * 2);
    for (std::size_t i = 0; i < samples->size(); ++i)
        (*samples)[i] = float(0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 * double(i) / 44100.0));
    return samples;
}

// CPU time and wakeups of this process's threads but the FIFO's reader,
// which belongs to the measurement.
struct Load {
    double cpuSeconds = 0;
    long wakeups = 0;
};

Load loadNow(bool withMain = true)
{
    Load load;
    for (const auto& [tid, thread] : bench::sampleThreads(getpid())) {
        if (thread.name == "pipe-reader" || (!withMain && tid == getpid()))
            continue;
        load.cpuSeconds += thread.haveNs ? 1e-9 * double(thread.cpuNs) : double(thread.cpuTicks) / double(sysconf(_SC_CLK_TCK));
        load.wakeups += thread.voluntary;
    }
    return load;
}

double cpuSeconds()
{
    return loadNow().cpuSeconds;
}

// Pulls the mixer's samples for QAudioSink.
class MixerDevice : public QIODevice {
public:
    explicit MixerDevice(LoopMixer& mixer) : m_mixer(mixer) { open(QIODevice::ReadOnly); }
    qint64 readData(char* data, qint64 maxSize) override
    {
        const auto frames = std::size_t(maxSize) / sizeof(float);
        m_mixer.fill({reinterpret_cast<float*>(data), frames});
        return qint64(frames * sizeof(float));
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 bytesAvailable() const override { return 4096 + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

private:
    LoopMixer& m_mixer;
};

// Runs `body` with the event loop turning, for the Qt sink's timers.
void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    std::vector<double> latencies;
    double cpuPercent = 0;
    QString error;
};

// The first sample of the tone in the stream, after `from`.
std::optional<PrivatePulse::Clock::time_point> toneArrival(const PrivatePulse& pulse, std::size_t from)
{
    const auto samples = pulse.samples();
    for (std::size_t i = from; i < samples.size(); ++i)
        if (std::abs(samples[i]) > 1e-3f) {
            const auto blocks = pulse.blocks();
            for (auto b = blocks.rbegin(); b != blocks.rend(); ++b)
                if (b->firstSample <= i)
                    return b->arrived;
        }
    return std::nullopt;
}

Figures measure(PrivatePulse& pulse, int runs, const std::function<bool(LoopMixer&)>& open,
                const std::function<void(int)>& wait)
{
    Figures f;
    LoopMixer mixer;
    const Sound silence = std::make_shared<std::vector<float>>(44100, 0.0f);
    const Sound sound = tone();
    mixer.play(silence, true);
    if (!open(mixer)) {
        f.error = QStringLiteral("could not open");
        return f;
    }
    wait(500);
    for (int r = 0; r < runs; ++r) {
        const std::size_t from = pulse.sampleCount();
        const auto switched = PrivatePulse::Clock::now();
        mixer.switchTo(sound);
        if (r == runs - 1) {
            const double before = cpuSeconds();
            wait(5000);
            f.cpuPercent = 100.0 * (cpuSeconds() - before) / 5.0;
        } else {
            wait(400);
        }
        if (const auto arrived = toneArrival(pulse, from))
            f.latencies.push_back(bench::ms(*arrived - switched));

        mixer.switchTo(silence);
        wait(400);
    }
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = bench::intOption(argc, argv, "runs", 10);
    // QAudioSink's buffer; 0 leaves Qt's default.
    const int qtBufferMs = bench::intOption(argc, argv, "qt-buffer-ms", 100);
    PrivatePulse pulse;
    if (!pulse.start()) {
        std::printf("no PulseAudio daemon: %s\n", qPrintable(pulse.why()));
        return 1;
    }

    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<MixerDevice> device;
    const Figures qt = measure(
        pulse, runs,
        [&](LoopMixer& mixer) {
            QAudioFormat format;
            format.setSampleRate(44100);
            format.setChannelCount(1);
            format.setSampleFormat(QAudioFormat::Float);
            sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
            if (qtBufferMs > 0)
                sink->setBufferSize(qsizetype(qtBufferMs * 44100 / 1000) * qsizetype(sizeof(float)));
            device = std::make_unique<MixerDevice>(mixer);
            sink->start(device.get());
            return sink->error() == QAudio::NoError;
        },
        spin);
    if (sink)
        sink->stop();

    std::unique_ptr<RtAudio> rt;
    const Figures rtaudio = measure(
        pulse, runs,
        [&](LoopMixer& mixer) {
            try {
                rt = std::make_unique<RtAudio>(RtAudio::LINUX_PULSE);
                RtAudio::StreamParameters out;
                out.deviceId = rt->getDefaultOutputDevice();
                out.nChannels = 1;
                unsigned frames = 512;
                RtAudio::StreamOptions options;
                options.flags = RTAUDIO_MINIMIZE_LATENCY;
                options.numberOfBuffers = 2;
                rt->openStream(
                    &out, nullptr, RTAUDIO_FLOAT32, 44100, &frames,
                    [](void* output, void*, unsigned n, double, RtAudioStreamStatus, void* user) {
                        static_cast<LoopMixer*>(user)->fill({static_cast<float*>(output), n});
                        return 0;
                    },
                    &mixer, &options);
                rt->startStream();
                return true;
            } catch (const std::exception&) {
                return false;
            }
        },
        spin);
    if (rt && rt->isStreamOpen())
        rt->closeStream();

    // Brindle's own player, as the pane uses it; then, stopped, what its
    // threads do while nothing plays.
    brindle::core::Player player;
    Figures own;
    if (!player.open())
        own.error = player.unavailableReason();
    else {
        const Sound silence = std::make_shared<std::vector<float>>(44100, 0.0f);
        const Sound sound = tone();
        player.play(silence, true);
        spin(500);
        for (int r = 0; r < runs; ++r) {
            const std::size_t from = pulse.sampleCount();
            const auto switched = PrivatePulse::Clock::now();
            player.switchTo(sound);
            if (r == runs - 1) {
                const double before = cpuSeconds();
                spin(5000);
                own.cpuPercent = 100.0 * (cpuSeconds() - before) / 5.0;
            } else {
                spin(400);
            }
            if (const auto arrived = toneArrival(pulse, from))
                own.latencies.push_back(bench::ms(*arrived - switched));
            player.switchTo(silence);
            spin(400);
        }
        player.stop();
        spin(1000);
    }
    const Load idleStart = loadNow(false);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const Load idleEnd = loadNow(false);

    const std::string qtLabel = qtBufferMs > 0 ? "QAudioSink (Qt Multimedia 6.4), " + std::to_string(qtBufferMs) + " ms buffer"
                                               : std::string("QAudioSink (Qt Multimedia 6.4), Qt's default buffer");
    std::printf("| output | switch latency median | p95 | max | CPU while playing |\n|---|---|---|---|---|\n");
    for (const auto& [name, f] : {std::pair{qtLabel.c_str(), &qt},
                                  std::pair{"RtAudio 5.2, PulseAudio API, 512 frames", &rtaudio},
                                  std::pair{"Brindle's Player (RtAudio, two buffers of 512 frames)", static_cast<const Figures*>(&own)}}) {
        if (f->latencies.empty()) {
            std::printf("| %s | failed %s | | | |\n", name, qPrintable(f->error));
            continue;
        }
        const auto s = bench::stats(f->latencies);
        std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.2f %% |\n", name, s.median, s.p95, s.max, f->cpuPercent);
    }
    std::printf("\nThe player stopped, 5 s: %.1f wakeups per second and %.3f %% of one core in its threads "
                "(the process's threads but the main one and the FIFO's reader).\n",
                double(idleEnd.wakeups - idleStart.wakeups) / 5.0, 100.0 * (idleEnd.cpuSeconds - idleStart.cpuSeconds) / 5.0);
    return 0;
}
