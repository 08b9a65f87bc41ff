#include "DataUnpacking.h"

#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "QZHidClass.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr std::uint16_t kMaxBodyLength = kMaxPayloadSize; // N above this is refused

// Longest time between two passes while bytes are held.
constexpr std::chrono::milliseconds kPassInterval{10};

enum : std::uint8_t { kHunt, kHead2, kLength, kBody, kCheck, kDeliver, kResync };

// True from a receive loop's start until it has emptied the ring buffer at its end.
std::atomic<bool> loopRuns{false};
// The HeldUnitCount the running loop serves (written by it before loopRuns).
std::atomic<unsigned> loopUnit{0};

std::uint8_t FrameBuffer[kMaxFrameSize];
std::uint8_t Step = kHunt;
std::uint16_t vaildDataCount = 0;

using StateFunction = void (*)();
const StateFunction CaseFundList[7] = {
    DUP_UnpackCASE0, DUP_UnpackCASE1, DUP_UnpackCASE2, DUP_UnpackCASE3,
    DUP_UnpackCASE4, DUP_UnpackCASE5, DUP_UnpackCASE6,
};

std::uint16_t payloadLength()
{
    return static_cast<std::uint16_t>(FrameBuffer[2] | (FrameBuffer[3] << 8));
}

// Tops FrameBuffer up to `wanted` bytes; false (nothing taken) while they are not all held.
bool fillTo(std::uint16_t wanted)
{
    if (vaildDataCount >= wanted)
        return true;
    if (!HID_ReadData(wanted - vaildDataCount, FrameBuffer + vaildDataCount))
        return false;
    vaildDataCount = wanted;
    return true;
}

} // namespace

void DUP_init()
{
    Step = kHunt;
}

void DUP_Reset()
{
    Step = kHunt;
    vaildDataCount = 0;
}

void DUP_UnpackCASE0()
{
    if (!HID_ReadData(1, FrameBuffer))
        return;
    if (FrameBuffer[0] == kFrameHead1) {
        vaildDataCount = 1;
        Step = kHead2;
    }
}

void DUP_UnpackCASE1()
{
    if (!fillTo(2))
        return;
    Step = FrameBuffer[1] == kFrameHead2 ? kLength : kResync;
}

void DUP_UnpackCASE2()
{
    if (!fillTo(4))
        return;
    Step = payloadLength() <= kMaxBodyLength ? kBody : kResync;
}

void DUP_UnpackCASE3()
{
    if (!fillTo(static_cast<std::uint16_t>(payloadLength() + kFrameOverhead)))
        return;
    Step = kCheck;
}

void DUP_UnpackCASE4()
{
    const std::uint16_t n = payloadLength();
    const std::uint16_t received = static_cast<std::uint16_t>(FrameBuffer[n + 4] * 256 + FrameBuffer[n + 5]);
    Step = received == crc16_Count(FrameBuffer + 2, n + 2) ? kDeliver : kResync;
}

void DUP_UnpackCASE5()
{
    C_CMD_CallBack(FrameBuffer);
    const std::uint16_t frameSize = static_cast<std::uint16_t>(payloadLength() + kFrameOverhead);
    if (vaildDataCount == frameSize) {
        vaildDataCount = 0;
        Step = kHunt;
        return;
    }
    // Bytes that followed the frame move down behind a placeholder at [0],
    // which resynchronisation drops first.
    const std::uint16_t rest = static_cast<std::uint16_t>(vaildDataCount - frameSize);
    std::memmove(FrameBuffer + 1, FrameBuffer + frameSize, rest);
    vaildDataCount = static_cast<std::uint16_t>(rest + 1);
    Step = kResync;
}

void DUP_UnpackCASE6()
{
    const void* found = vaildDataCount > 1 ? std::memchr(FrameBuffer + 1, kFrameHead1, vaildDataCount - 1) : nullptr;
    if (!found) {
        vaildDataCount = 0;
        Step = kHunt;
        return;
    }
    const auto start = static_cast<std::uint16_t>(static_cast<const std::uint8_t*>(found) - FrameBuffer);
    vaildDataCount = static_cast<std::uint16_t>(vaildDataCount - start);
    std::memmove(FrameBuffer, FrameBuffer + start, vaildDataCount);
    Step = kHead2;
}

void DUP_Unpack()
{
    std::uint8_t STEPCP;
    do {
        STEPCP = Step;
        CaseFundList[Step]();
    } while (Step != STEPCP);
}

void Delay_ms(std::int32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ReceiveThread()
{
    constexpr int kUnitTests = 11;
    bool present = isOpenDevice.load();
    for (int test = 1; !present && test < kUnitTests; ++test) {
        Delay_ms(1);
        present = isOpenDevice.load();
    }
    if (!present)
        return;
    // The ring buffer has one consumer: a loop still ending for a unit that
    // went is let finish first.
    while (loopRuns.exchange(true))
        Delay_ms(1);
    const unsigned unit = HeldUnitCount.load();
    loopUnit.store(unit);
    DUP_init();
    while (isOpenDevice.load() && HeldUnitCount.load() == unit) {
        DUP_Unpack();
        // Bytes still held after a pass (a stray byte dropped, a frame not yet
        // complete) get another pass within 10 ms; new bytes bring one at once.
        // With nothing held the loop sleeps until bytes arrive or the unit goes.
        if (RX_BufferCount() > 0)
            RX_WaitForBytes(kPassInterval);
        else
            RX_WaitForBytes();
    }
    ClearRx_buffer();
    loopRuns.store(false);
}

bool DUP_AwaitLoopOfDepartedUnit(std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const bool departed = loopRuns.load() && (!isOpenDevice.load() || loopUnit.load() != HeldUnitCount.load());
        if (!departed)
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        RX_WakeConsumer();
        Delay_ms(1);
    }
}

std::uint8_t DUP_Step()
{
    return Step;
}

std::uint16_t DUP_ValidDataCount()
{
    return vaildDataCount;
}

void DUP_UnpackUntilIdle()
{
    // The count after one pass is the count before the next.
    std::uint32_t held = RX_BufferCount();
    for (;;) {
        const std::uint8_t step = Step;
        const std::uint16_t assembled = vaildDataCount;
        DUP_Unpack();
        const std::uint32_t left = RX_BufferCount();
        if (left == held && Step == step && vaildDataCount == assembled)
            return;
        held = left;
    }
}
