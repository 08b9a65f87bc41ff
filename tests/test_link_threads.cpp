// The whole device link on its real threads against the virtual unit: the
// device thread, the receive thread and two senders at once.
#include "AppLink.h"
#include "CRC.h"
#include "CircleBuffer.h"
#include "DataUnpacking.h"
#include "QZHidClass.h"
#include "VirtualUnit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Answers acknowledgements like the application does: on the receive thread,
// each acknowledged IR step sends the next frame of a small upload.
class UploadingDelegate : public LinkDelegate {
public:
    std::array<std::uint32_t, 512> words{};
    std::mutex lock;
    std::condition_variable changed;
    int progressFrames = 0;
    bool irNames = false, ampNames = false, uploadDone = false;
    std::atomic<bool> removed{false};

    void sendStep(int step)
    {
        static std::uint8_t frame[1000];
        frame[0] = 0xAA;
        frame[1] = 0x55;
        frame[4] = 0xE1;
        frame[5] = 3; // row
        frame[6] = static_cast<std::uint8_t>(step);
        if (step == 4) {
            frame[2] = 13;
            frame[3] = 0;
            std::memcpy(frame + 7, "THREADS\0\0\0", 10);
        } else {
            frame[2] = 0x03;
            frame[3] = 0x02;
            for (int k = 0; k < 512; ++k)
                frame[7 + k] = static_cast<std::uint8_t>(words[k] >> (16 - 8 * (step - 1)));
        }
        SendUartCmd(frame);
    }

    void CMD_CallBack(const std::uint8_t* frame) override
    {
        std::lock_guard guard(lock);
        switch (frame[4]) {
        case 0xA5: ++progressFrames; break;
        case 0x85: irNames = true; break;
        case 0xE3: ampNames = true; break;
        case 0xE1:
            if (frame[5] < 4)
                sendStep(frame[5] + 1);
            else
                uploadDone = true;
            break;
        }
        changed.notify_all();
    }
    void exitApp() override { removed.store(true); }

    template <typename Pred> bool waitFor(Pred pred)
    {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, 10s, pred);
    }
};

} // namespace

TEST(LinkThreads, RequestUploadConcurrentSenderAndRemoval)
{
    VirtualUnitSettings settings;
    settings.loadingMs = 50;
    VirtualUnit unit(settings);
    HidAccess_Use(&unit);
    UploadingDelegate delegate;
    for (int k = 0; k < 512; ++k)
        delegate.words[k] = static_cast<std::uint32_t>(k * 0x010203) & 0xFFFFFF;
    AppClassPoint = &delegate;

    std::thread device(OpenHidDevice);
    for (int i = 0; i < 200 && !isOpenDevice.load(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(isOpenDevice.load());

    std::uint8_t request[8] = {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00};
    SendUartCmd(request);
    std::thread receive(ReceiveThread);

    ASSERT_TRUE(delegate.waitFor([&] { return delegate.irNames && delegate.ampNames && delegate.progressFrames == 200; }));

    // An upload driven from the receive thread while another thread clears
    // slots: every frame must reach the unit whole.
    constexpr int kClears = 20;
    {
        std::lock_guard guard(delegate.lock);
        delegate.sendStep(1);
    }
    std::thread clearer([] {
        for (int i = 0; i < kClears; ++i) {
            std::uint8_t frame[1000] = {0xAA, 0x55, 0x03, 0x02, 0xE4, 7};
            SendUartCmd(frame);
        }
    });
    clearer.join();
    ASSERT_TRUE(delegate.waitFor([&] { return delegate.uploadDone; }));

    EXPECT_EQ(unit.receivedFrames().size(), 1u + 4u + kClears);
    const VirtualSlot slot = unit.irSlot(3);
    EXPECT_EQ(slot.words, delegate.words);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(slot.name.data()), 7), "THREADS");
    EXPECT_TRUE(unit.irSlot(7).cleared);

    // Removal ends the receive loop, which empties the ring buffer; the
    // device thread goes on watching for the unit until it is stopped.
    unit.injectBytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A});
    unit.unplug();
    receive.join();
    for (int i = 0; i < 200 && !delegate.removed.load(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(delegate.removed.load());
    EXPECT_FALSE(isOpenDevice.load());
    EXPECT_EQ(RX_BufferCount(), 0u);
    unit.stop();
    device.join();
    AppClassPoint = nullptr;
    HidAccess_Use(nullptr);
}

// The ring buffer's two sides on their own threads, the consumer sleeping
// without a time limit whenever it finds nothing held, as the receive loop
// does: every byte arrives, in order, however the producer's wake-ups and
// the consumer's waits interleave. A wake-up lost between them would leave
// the consumer asleep with bytes held.
TEST(LinkThreads, ConsumerThatSleepsWithoutLimitIsWokenForEveryByte)
{
    ClearRx_buffer();
    constexpr std::uint32_t kBytes = 200000;
    std::atomic<bool> done{false};
    std::atomic<bool> inOrder{true};
    std::thread consumer([&] {
        std::uint32_t taken = 0;
        std::uint8_t byte = 0;
        while (taken < kBytes) {
            while (getRX_buffer(1, &byte)) {
                if (byte != static_cast<std::uint8_t>(taken))
                    inOrder.store(false);
                ++taken;
            }
            if (taken < kBytes)
                RX_WaitForBytes();
        }
        done.store(true);
    });
    // A put is refused only while the ring is full, which lasts for ever
    // once the consumer sleeps through its wake-up.
    const auto limit = std::chrono::steady_clock::now() + 10s;
    for (std::uint32_t sent = 0; sent < kBytes && std::chrono::steady_clock::now() < limit;) {
        const auto byte = static_cast<std::uint8_t>(sent);
        if (putRX_buffer(&byte, 1))
            ++sent;
    }
    while (!done.load() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(done.load()) << "the consumer sleeps with " << RX_BufferCount() << " bytes held";
    while (!done.load()) { // lets a stuck consumer end, so that it can be joined
        RX_WakeConsumer();
        std::this_thread::sleep_for(1ms);
    }
    consumer.join();
    EXPECT_TRUE(inOrder.load());
    EXPECT_EQ(RX_BufferCount(), 0u);
}
