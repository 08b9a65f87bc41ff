// What the upload and restore benchmarks share: the wire-time floor they
// measure Brindle against (FloorLink), its frames, and a wait on the
// application's event loop.
#pragma once

#include "BenchCommon.h"
#include "CRC.h"
#include "HidAccess.h"
#include "QZHidClass.h"
#include "VirtualUnit.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

using Frame = std::vector<std::uint8_t>;

inline constexpr std::chrono::milliseconds kFloorTimeout{30000};

// A frame with its length, head and check, as SendUartCmd completes one.
inline Frame makeFrame(const Frame& payload)
{
    const auto n = static_cast<std::uint16_t>(payload.size());
    Frame frame{kFrameHead1, kFrameHead2, static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    const std::uint16_t check = crc16_Count(frame.data() + 2, n + 2);
    frame.push_back(static_cast<std::uint8_t>(check >> 8));
    frame.push_back(static_cast<std::uint8_t>(check & 0xFF));
    return frame;
}

// Runs the main thread's event loop until `done` holds: the loop wakes for
// every event posted to it, so the condition is checked as soon as the
// application has processed the event that makes it true.
inline bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { timedOut = true; });
    guard.start(timeout);
    while (!done() && !timedOut)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// The wire-time floor of uploads: the frames go out through HID_WreteData,
// as the application's do, against a virtual unit with no host-side delay.
// The first frame of each chain goes out from the calling thread, and each
// further one straight from the input-report callback on the device thread
// when the acknowledgement of its kind's frame before arrives; the ring
// buffer and the parser are not involved. A chain per kind (IR 0xE1, AMP
// 0xE2), so both kinds may run at once, each moved on by its own answers.
class FloorLink {
public:
    explicit FloorLink(const VirtualUnitSettings& settings) : m_unit(settings) {}

    void start()
    {
        HidAccess_Use(&m_unit);
        m_unit.setDeviceMatching(value_vid, value_pid, value_ver);
        m_unit.registerDeviceMatchingCallback(Handle_DeviceMatchingCallback, nullptr);
        m_unit.registerInputReportCallback(&FloorLink::onReport, this);
        m_unit.open();
        m_thread = std::thread([this] { m_unit.run(); });
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!isOpenDevice.load()) {
            if (Clock::now() > deadline)
                fail("the floor link's unit was not matched");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Leaves the device link as it was before start(), for the application.
    void finish()
    {
        m_unit.stop();
        m_thread.join();
        isOpenDevice.store(false);
        DeviceHandle.store(0);
        HidAccess_Use(nullptr);
    }

    // Milliseconds from the first frame to the last acknowledgement of both
    // chains; an empty chain is left out.
    double run(const std::vector<Frame>& ir, const std::vector<Frame>& amp)
    {
        {
            std::lock_guard lock(m_lock);
            m_chains[0] = {&ir, 1};
            m_chains[1] = {&amp, 1};
            m_open = !ir.empty() + !amp.empty();
        }
        const auto start = Clock::now();
        for (const auto* frames : {&ir, &amp})
            if (!frames->empty() && !HID_WreteData((*frames)[0].data(), static_cast<std::uint32_t>((*frames)[0].size())))
                fail("the floor link refused a frame");
        std::unique_lock lock(m_lock);
        if (!m_done.wait_for(lock, kFloorTimeout, [&] { return m_open == 0; }))
            fail("the floor link's restore did not finish");
        return bench::ms(m_end - start);
    }

    // One upload of one kind (the command of its frames).
    double upload(const std::vector<Frame>& frames)
    {
        static const std::vector<Frame> none;
        return frames.at(0).at(4) == 0xE1 ? run(frames, none) : run(none, frames);
    }

private:
    [[noreturn]] static void fail(const std::string& why)
    {
        std::fprintf(stderr, "floor link: %s\n", why.c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }

    struct Chain {
        const std::vector<Frame>* frames = nullptr;
        std::size_t next = 0;
    };

    static void onReport(void* context, int, void*, HidDeviceRef, const std::uint8_t* report, long length)
    {
        if (length == static_cast<long>(kHidReportSize))
            static_cast<FloorLink*>(context)->received(report + 1, std::min<std::size_t>(report[0], 63));
    }

    void received(const std::uint8_t* data, std::size_t count)
    {
        m_rx.insert(m_rx.end(), data, data + count);
        for (;;) {
            auto head = std::search(m_rx.begin(), m_rx.end(), std::begin(kHeads), std::end(kHeads));
            m_rx.erase(m_rx.begin(), head);
            if (m_rx.size() < 5)
                return;
            const std::size_t size = (m_rx[2] | (m_rx[3] << 8)) + kFrameOverhead;
            if (m_rx.size() < size)
                return;
            const std::uint8_t command = m_rx[4];
            m_rx.erase(m_rx.begin(), m_rx.begin() + static_cast<std::ptrdiff_t>(size));

            const Frame* next = nullptr;
            {
                std::lock_guard lock(m_lock);
                if (command != 0xE1 && command != 0xE2)
                    continue;
                Chain& chain = m_chains[command == 0xE1 ? 0 : 1];
                if (!chain.frames || chain.next > chain.frames->size())
                    continue;
                if (chain.next < chain.frames->size()) {
                    next = &(*chain.frames)[chain.next++];
                } else {
                    chain.next++;
                    if (--m_open == 0) {
                        m_end = Clock::now();
                        m_done.notify_all();
                    }
                }
            }
            if (next && !HID_WreteData(next->data(), static_cast<std::uint32_t>(next->size())))
                fail("the floor link refused a frame");
        }
    }

    static constexpr std::uint8_t kHeads[2] = {kFrameHead1, kFrameHead2};

    VirtualUnit m_unit;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_done;
    Chain m_chains[2];              // under m_lock
    int m_open = 0;                 // under m_lock
    Clock::time_point m_end;        // under m_lock
    std::vector<std::uint8_t> m_rx; // device thread only
};

} // namespace bench
