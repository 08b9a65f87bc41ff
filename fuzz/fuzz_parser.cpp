// Feeds bytes, cut into input reports, through the transport's report
// callback, the ring buffer and the parser. The parser and the ring buffer
// start afresh for every input, the ring at a position the input chooses so
// that short inputs wrap around its end too.
//
// Every report is stored whole or not at all: the ring buffer's count grows
// by the report's bytes, or, when they do not fit, stays as it was.
//
// Raw mode: the input's bytes as they stand (report counts from the input,
// counts above 63 included); every delivered frame must carry a valid check
// and N <= 1018. With "hold", reports keep arriving without a parser pass
// until the buffer refuses one, as when the receive thread falls behind; the
// refused report is lost, as the transport drops it.
//
// Delivery mode: the input describes valid frames mixed with filler that
// cannot start a frame; the stream is cut into reports of 1 to 63 bytes.
// Without "hold" it never overflows the buffer; with "hold" it is filled to
// the last byte before each parse; with "overflow" reports keep coming until
// the buffer refuses one, and that report is offered again once the parser
// has emptied the buffer. Every frame must be delivered, whole and in order,
// and nothing else: the bytes stored before a refusal come out as they went
// in, and a refused report leaves no byte behind.
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "FuzzInput.h"
#include "QZHidClass.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace {

// How many bytes a delivery stream may make. Holding the parser back, enough
// to fill the ring buffer and overflow it with whole frames still arriving;
// otherwise the buffer never holds more than one report, and two frames of
// the largest size are plenty. Little enough, either way, that no input
// takes long.
constexpr std::size_t kMaxHeldStream = kRxBufferSize + 2 * kMaxFrameSize;
constexpr std::size_t kMaxStream = 2 * kMaxFrameSize;

enum Mode : std::uint8_t { kDelivery = 1, kHold = 2, kOverflow = 4 };

// Raw mode: every frame delivered must be whole and carry a good check.
// Delivery mode: it must also be the next frame the stream holds.
struct CheckingDelegate : LinkDelegate {
    const fuzzinput::ParserStream* expected = nullptr; // delivery mode
    std::size_t delivered = 0;

    void CMD_CallBack(const std::uint8_t* frame) override
    {
        const std::uint32_t n = frame[2] | (frame[3] << 8);
        if (frame[0] != kFrameHead1 || frame[1] != kFrameHead2 || n > kMaxPayloadSize)
            std::abort();
        if (expected) {
            // The stream's frames carry good checks, so matching one checks the check too.
            if (delivered >= expected->frames.size())
                std::abort();
            const std::size_t at = expected->frames[delivered++];
            if (expected->bytes.size() - at < n + kFrameOverhead || std::memcmp(frame, expected->bytes.data() + at, n + kFrameOverhead) != 0)
                std::abort();
            return;
        }
        const std::uint16_t check = fuzzinput::frameCheck(frame + 2, n + 2);
        if (check != frame[4 + n] * 256 + frame[5 + n])
            std::abort();
        ++delivered;
    }
    void exitApp() override {}
};

CheckingDelegate delegate;
fuzzinput::ParserStream stream; // reused: no allocation once it has grown

// The report being sent: module level, as the link's own buffers are, so
// that a call does not set up and tear down a guarded 64-byte stack array.
std::uint8_t report[kHidReportSize];

// Sends one report; true when its bytes were stored, false when the buffer
// refused them. Either way, all or nothing.
bool sendReport(const std::uint8_t* bytes, std::size_t count, std::uint8_t countByte)
{
    // The data, then zeros to the end, as in a report made afresh: a count
    // byte above the data's length stores those zeros, never what an
    // earlier report (or input) left there.
    const std::size_t data = std::min<std::size_t>(count, kHidReportSize - 1);
    report[0] = countByte;
    std::memcpy(report + 1, bytes, data);
    std::memset(report + 1 + data, 0, kHidReportSize - 1 - data);
    const std::uint32_t before = RX_BufferCount();
    deviceReportCallback(nullptr, 0, nullptr, 1, report, kHidReportSize);
    const std::uint32_t stored = std::min<std::uint32_t>(countByte, kHidReportSize - 1);
    const std::uint32_t after = RX_BufferCount();
    const bool fits = before + stored <= kRxBufferSize;
    if (after != (fits ? before + stored : before))
        std::abort();
    return fits;
}

void runRaw(std::span<const std::uint8_t> data, bool hold)
{
    // Each report: one byte chooses its count (0..63 and beyond, which the
    // transport cuts), then up to 63 bytes of data.
    std::size_t at = 0;
    while (at < data.size()) {
        const std::uint8_t count = data[at++];
        const std::size_t take = std::min<std::size_t>(kHidReportSize - 1, data.size() - at);
        const bool stored = sendReport(data.data() + at, take, count);
        at += take;
        if (!hold || !stored)
            DUP_UnpackUntilIdle();
    }
    DUP_UnpackUntilIdle();
}

void runDelivery(std::span<const std::uint8_t> data, std::uint8_t mode, std::uint32_t reportState)
{
    const bool overflow = (mode & kOverflow) != 0;
    const bool hold = (mode & kHold) != 0 && !overflow;
    fuzzinput::parserStream(data, kMaxPayloadSize, hold || overflow ? kMaxHeldStream : kMaxStream, stream);
    for (std::size_t at : stream.frames) {
        std::uint8_t* frame = stream.bytes.data() + at;
        const std::uint32_t n = frame[2] | (frame[3] << 8);
        const std::uint16_t check = fuzzinput::frameCheck(frame + 2, n + 2);
        frame[4 + n] = static_cast<std::uint8_t>(check >> 8);
        frame[5 + n] = static_cast<std::uint8_t>(check & 0xFF);
    }
    delegate.expected = &stream;

    const std::vector<std::uint8_t>& bytes = stream.bytes;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t size = 1 + fuzzinput::nextRandom(reportState) % (kHidReportSize - 1);
        size = std::min(size, bytes.size() - at);
        if (hold) {
            // Fill the buffer exactly, then let the parser empty it.
            size = std::min<std::size_t>(size, kRxBufferSize - RX_BufferCount());
            if (size == 0) {
                DUP_UnpackUntilIdle();
                continue;
            }
        } else if (!overflow && RX_BufferCount() + size > kRxBufferSize) {
            DUP_UnpackUntilIdle();
        }
        if (!sendReport(bytes.data() + at, size, static_cast<std::uint8_t>(size))) {
            if (!overflow)
                std::abort(); // a report that fits is never refused
            // Refused: the parser empties the buffer and the same report comes again.
            DUP_UnpackUntilIdle();
            if (!sendReport(bytes.data() + at, size, static_cast<std::uint8_t>(size)))
                std::abort();
        }
        at += size;
        if (!hold && !overflow)
            DUP_UnpackUntilIdle();
    }
    DUP_UnpackUntilIdle();

    if (delegate.delivered != stream.frames.size() || RX_BufferCount() != 0)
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
    delegate.expected = nullptr;
    delegate.delivered = 0;
    if (size < 4)
        return 0;

    const std::uint8_t mode = data[0];
    const std::uint32_t ringStart = data[1] | (data[2] << 8);
    const std::uint32_t reportState = data[3];
    // Nothing of the previous input survives: no bytes, no half frame.
    RX_ResetAt(ringStart);
    DUP_Reset();

    const std::span<const std::uint8_t> rest(data + 4, size - 4);
    if (mode & kDelivery)
        runDelivery(rest, mode, reportState);
    else
        runRaw(rest, (mode & kHold) != 0);
    return 0;
}
