// Feeds bytes, cut into input reports, through the transport's report
// callback, the ring buffer and the parser. The parser and the ring buffer
// start afresh for every input, the ring at a position the input chooses so
// that short inputs wrap around its end too.
//
// Raw mode: the input's bytes as they stand (report counts from the input,
// counts above 63 included); every delivered frame must carry a valid check
// and N <= 1018. With "hold", reports keep arriving without a parser pass
// until the buffer refuses one, as when the receive thread falls behind.
//
// Delivery mode: the input describes valid frames mixed with filler that
// cannot start a frame; the stream is cut into reports of 1 to 63 bytes and
// never overflows the buffer (with "hold" it is filled to the last byte
// before each parse). Every frame must be delivered, whole and in order, and
// nothing else.
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "FuzzInput.h"
#include "QZHidClass.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace {

using Frame = std::vector<std::uint8_t>;

struct CheckingDelegate : LinkDelegate {
    std::vector<Frame> delivered;

    void CMD_CallBack(const std::uint8_t* frame) override
    {
        const std::uint32_t n = frame[2] | (frame[3] << 8);
        if (frame[0] != kFrameHead1 || frame[1] != kFrameHead2 || n > kMaxPayloadSize)
            std::abort();
        const std::uint16_t check = crc16_Count(frame + 2, static_cast<std::int32_t>(n + 2));
        if (check != frame[4 + n] * 256 + frame[5 + n])
            std::abort();
        delivered.emplace_back(frame, frame + n + kFrameOverhead);
    }
    void exitApp() override {}
};

CheckingDelegate delegate;

void sendReport(const std::uint8_t* bytes, std::size_t count, std::uint8_t countByte)
{
    std::uint8_t report[kHidReportSize] = {};
    report[0] = countByte;
    std::memcpy(report + 1, bytes, std::min<std::size_t>(count, kHidReportSize - 1));
    deviceReportCallback(nullptr, 0, nullptr, 1, report, kHidReportSize);
}

void runRaw(std::span<const std::uint8_t> data, bool hold)
{
    // Each report: one byte chooses its count (0..63 and beyond, which the
    // transport cuts), then up to 63 bytes of data.
    std::size_t at = 0;
    while (at < data.size()) {
        const std::uint8_t count = data[at++];
        const std::size_t take = std::min<std::size_t>(kHidReportSize - 1, data.size() - at);
        sendReport(data.data() + at, take, count);
        at += take;
        if (!hold || RX_BufferCount() + (kHidReportSize - 1) > kRxBufferSize)
            DUP_UnpackUntilIdle();
    }
    DUP_UnpackUntilIdle();
}

void runDelivery(std::span<const std::uint8_t> data, bool hold, std::uint32_t reportState)
{
    std::vector<std::uint8_t> stream;
    std::vector<Frame> expected;
    for (fuzzinput::Element& e : fuzzinput::parserElements(data, kMaxPayloadSize)) {
        if (e.frame) {
            const std::uint16_t check = crc16_Count(e.bytes.data() + 2, static_cast<std::int32_t>(e.bytes.size() - 2));
            e.bytes.push_back(static_cast<std::uint8_t>(check >> 8));
            e.bytes.push_back(static_cast<std::uint8_t>(check & 0xFF));
            expected.push_back(e.bytes);
        }
        stream.insert(stream.end(), e.bytes.begin(), e.bytes.end());
    }

    std::size_t at = 0;
    while (at < stream.size()) {
        std::size_t size = 1 + fuzzinput::nextRandom(reportState) % (kHidReportSize - 1);
        size = std::min(size, stream.size() - at);
        if (hold) {
            // Fill the buffer exactly, then let the parser empty it.
            size = std::min<std::size_t>(size, kRxBufferSize - RX_BufferCount());
            if (size == 0) {
                DUP_UnpackUntilIdle();
                continue;
            }
        } else if (RX_BufferCount() + size > kRxBufferSize) {
            DUP_UnpackUntilIdle();
        }
        const std::uint32_t before = RX_BufferCount();
        sendReport(stream.data() + at, size, static_cast<std::uint8_t>(size));
        if (RX_BufferCount() != before + size)
            std::abort();  // a report that fits is never refused
        at += size;
        if (!hold)
            DUP_UnpackUntilIdle();
    }
    DUP_UnpackUntilIdle();

    if (delegate.delivered != expected || RX_BufferCount() != 0)
        std::abort();
    // Whatever the stream ended with, a frame or filler, nothing is left
    // half assembled.
    if (DUP_Step() != 0 || DUP_ValidDataCount() != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AppClassPoint = &delegate;
    DeviceHandle.store(1);
    isOpenDevice.store(true);
    delegate.delivered.clear();
    if (size < 4)
        return 0;

    const std::uint8_t mode = data[0];
    const std::uint32_t ringStart = data[1] | (data[2] << 8);
    const std::uint32_t reportState = data[3];
    // Nothing of the previous input survives: no bytes, no half frame.
    RX_ResetAt(ringStart);
    DUP_Reset();

    const std::span<const std::uint8_t> rest(data + 4, size - 4);
    const bool hold = (mode & 2) != 0;
    if (mode & 1)
        runDelivery(rest, hold, reportState);
    else
        runRaw(rest, hold);
    return 0;
}
