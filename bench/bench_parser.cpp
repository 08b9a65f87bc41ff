// Parser throughput: a stream of valid frames with a share of its bytes
// corrupted, cut into input reports at random points, goes through the real
// input-report callback, the receive ring buffer and the frame parser's
// passes, on one thread. Prints MB/s and the ratio to a full-speed link.
//
//   bench_parser [--mib=8] [--corrupt-permille=10] [--repeats=5] [--seed=1]
#include "AppLink.h"
#include "BenchCommon.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "QZHidClass.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Report = std::array<std::uint8_t, kHidReportSize>;

// Counts the verified frames the parser hands on.
class FrameCounter : public LinkDelegate {
public:
    std::uint64_t frames = 0;
    std::uint64_t payloadBytes = 0;
    void CMD_CallBack(const std::uint8_t* frame) override
    {
        ++frames;
        payloadBytes += static_cast<std::uint64_t>(frame[2] | (frame[3] << 8));
    }
    void exitApp() override {}
};

// Payload sizes like the unit's replies: acknowledgements and progress
// reports (N = 2), name lists (N = 101), and anything up to the largest frame.
std::size_t payloadSize(std::mt19937& random)
{
    switch (random() % 4) {
    case 0: return 2;
    case 1: return 101;
    case 2: return random() % 17;
    default: return random() % (kMaxPayloadSize + 1);
    }
}

struct Stream {
    std::vector<Report> reports;
    std::size_t bytes = 0;
    std::size_t frames = 0;
    std::size_t intactFrames = 0; // frames no corrupted byte fell into
};

Stream makeStream(std::size_t targetBytes, double corruptShare, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> frameStarts;
    bytes.reserve(targetBytes + kMaxFrameSize);
    while (bytes.size() < targetBytes) {
        const std::size_t n = payloadSize(random);
        frameStarts.push_back(bytes.size());
        const std::size_t at = bytes.size();
        bytes.push_back(kFrameHead1);
        bytes.push_back(kFrameHead2);
        bytes.push_back(static_cast<std::uint8_t>(n & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(n >> 8));
        for (std::size_t k = 0; k < n; ++k)
            bytes.push_back(static_cast<std::uint8_t>(random()));
        const std::uint16_t check = crc16_Count(bytes.data() + at + 2, static_cast<std::int32_t>(n + 2));
        bytes.push_back(static_cast<std::uint8_t>(check >> 8));
        bytes.push_back(static_cast<std::uint8_t>(check & 0xFF));
    }

    Stream stream;
    stream.bytes = bytes.size();
    stream.frames = frameStarts.size();

    // Corrupts the given share of byte positions (each flipped to another value).
    std::vector<bool> hit(bytes.size(), false);
    const auto corrupt = static_cast<std::size_t>(corruptShare * static_cast<double>(bytes.size()));
    for (std::size_t i = 0; i < corrupt; ++i) {
        const std::size_t at = random() % bytes.size();
        bytes[at] ^= static_cast<std::uint8_t>(1 + random() % 255);
        hit[at] = true;
    }
    for (std::size_t f = 0; f < frameStarts.size(); ++f) {
        const std::size_t end = f + 1 < frameStarts.size() ? frameStarts[f + 1] : bytes.size();
        bool intact = true;
        for (std::size_t at = frameStarts[f]; at < end && intact; ++at)
            intact = !hit[at];
        stream.intactFrames += intact;
    }

    // Reports of 1..63 data bytes, byte 0 the count, cut at random points.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t chunk = std::min<std::size_t>(1 + random() % 63, bytes.size() - at);
        Report report{};
        report[0] = static_cast<std::uint8_t>(chunk);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), chunk, report.begin() + 1);
        stream.reports.push_back(report);
        at += chunk;
    }
    return stream;
}

// Feeds every report through the device-thread callback; whenever the next
// report would not fit in the ring buffer, parser passes run until it does.
// At the end passes run until one changes nothing. False if a pass stalls
// while the buffer is full (the parser cannot make progress).
bool feed(const Stream& stream)
{
    const HidDeviceRef device = DeviceHandle.load();
    for (const Report& report : stream.reports) {
        int idlePasses = 0;
        while (kRxBufferSize - RX_BufferCount() < report[0]) {
            const std::uint32_t before = RX_BufferCount();
            DUP_Unpack();
            idlePasses = RX_BufferCount() == before ? idlePasses + 1 : 0;
            if (idlePasses > 16)
                return false;
        }
        deviceReportCallback(nullptr, 0, nullptr, device, report.data(), static_cast<long>(kHidReportSize));
    }
    DUP_UnpackUntilIdle();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int mib = bench::intOption(argc, argv, "mib", 8);
    const int permille = bench::intOption(argc, argv, "corrupt-permille", 10);
    const int repeats = std::max(1, bench::intOption(argc, argv, "repeats", 5));
    const auto seed = static_cast<std::uint32_t>(bench::intOption(argc, argv, "seed", 1));

    const Stream stream = makeStream(std::size_t(mib) << 20, permille / 1000.0, seed);

    // A held unit, as the device thread would have left it.
    DeviceHandle.store(1);
    isOpenDevice.store(true);
    FrameCounter counter;
    AppClassPoint = &counter;

    std::vector<double> rates;
    std::uint64_t framesPerRun = 0;
    for (int r = 0; r < repeats; ++r) {
        counter.frames = 0;
        DUP_init();
        const auto start = bench::Clock::now();
        if (!feed(stream)) {
            std::fprintf(stderr, "bench_parser: the parser stopped making progress\n");
            return 1;
        }
        const double seconds = bench::ms(bench::Clock::now() - start) / 1000.0;
        rates.push_back(static_cast<double>(stream.bytes) / seconds);
        framesPerRun = counter.frames;
    }
    const bench::Stats s = bench::stats(rates);
    constexpr double kLinkBytesPerSecond = 64000.0; // one 64-byte report per millisecond
    const double ratio = s.median / kLinkBytesPerSecond;

    std::printf("| stream | reports | corrupted bytes | frames delivered / intact in stream | runs | median MB/s | slowest MB/s | median / 64 KB/s | goal | met |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    std::printf("| %.1f MiB, %zu frames | %zu | %.1f %% | %llu / %zu | %d | %s | %s | %s × | ≥ 100 × | %s |\n",
                static_cast<double>(stream.bytes) / (1 << 20), stream.frames, stream.reports.size(), permille / 10.0,
                static_cast<unsigned long long>(framesPerRun), stream.intactFrames, repeats,
                bench::fixed(s.median / 1e6, 1).c_str(), bench::fixed(s.min / 1e6, 1).c_str(),
                bench::fixed(ratio, 0).c_str(), bench::yesNo(ratio >= 100.0));
    std::printf("\nMB = 10^6 bytes; 64 KB/s = 64 000 bytes/s, one 64-byte report per millisecond.\n");
    return 0;
}
