// Feeds arbitrary bytes, cut into input reports at points the input chooses,
// through the transport's report callback, the ring buffer and the parser.
// Every delivered frame must carry a valid check and N <= 1018.
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "QZHidClass.h"

#include <cstdlib>
#include <cstring>

namespace {

struct CheckingDelegate : LinkDelegate {
    void CMD_CallBack(const std::uint8_t* frame) override
    {
        const std::uint32_t n = frame[2] | (frame[3] << 8);
        if (frame[0] != kFrameHead1 || frame[1] != kFrameHead2 || n > kMaxPayloadSize)
            std::abort();
        const std::uint16_t check = crc16_Count(frame + 2, static_cast<std::int32_t>(n + 2));
        if (check != frame[4 + n] * 256 + frame[5 + n])
            std::abort();
    }
    void exitApp() override {}
};

CheckingDelegate delegate;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AppClassPoint = &delegate;
    DeviceHandle.store(1);
    isOpenDevice.store(true);
    ClearRx_buffer();

    // Each report: one byte chooses its count (0..63 and beyond, which the
    // transport cuts), then up to 63 bytes of data; parse after each report.
    std::size_t at = 0;
    while (at < size) {
        std::uint8_t report[64] = {};
        report[0] = data[at++];
        const std::size_t take = std::min<std::size_t>(63, size - at);
        std::memcpy(report + 1, data + at, take);
        at += take;
        deviceReportCallback(nullptr, 0, nullptr, 1, report, 64);
        DUP_Unpack();
    }
    for (int pass = 0; pass < 64; ++pass)
        DUP_Unpack();
    return 0;
}
