#include "CircleBuffer.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

std::uint8_t rx_buffer[kRxBufferSize];
// Shared count: the producer raises it with release after storing the bytes,
// the consumer reads it with acquire before copying and lowers it after.
std::atomic<std::uint32_t> rx_buffer_count{0};
std::uint32_t rx_buffer_writep = 0; // producer only
std::uint32_t rx_buffer_readp = 0;  // consumer only

// Wake-up of the consumer: the producer sets `wakePending` after publishing
// its bytes and signals under the lock; a wait returns once it is set and
// clears it. A producer that finds it already set neither locks nor
// signals: whoever set it has signalled, and the consumer, which has not
// yet cleared it, runs a pass after clearing it. Clearing is an exchange,
// so that it reads the last producer's mark and sees that producer's bytes
// (the receive thread would otherwise sleep with bytes held). The flag
// lives outside Wake, as a constant-initialised atomic, so that a put that
// finds it set does not reach the lock's lazily made home at all.
std::atomic<bool> wakePending{false};

struct Wake {
    std::mutex lock;
    std::condition_variable signal;
};

// Never destroyed: the receive thread may still be waiting in it while the
// process exits, and destroying a waited-on condition variable blocks.
Wake& wake()
{
    static Wake* instance = new Wake;
    return *instance;
}

// The index `count` bytes after `at` in the storage.
std::uint32_t advance(std::uint32_t at, std::uint32_t count)
{
    return (at + count) % kRxBufferSize;
}

} // namespace

bool putRX_buffer(const std::uint8_t* source, std::uint32_t count)
{
    if (count == 0)
        return true;
    const std::uint32_t held = rx_buffer_count.load(std::memory_order_acquire);
    if (kRxBufferSize - held < count)
        return false;
    // One run, or two split at the end of the storage.
    const std::uint32_t toEnd = kRxBufferSize - rx_buffer_writep;
    if (count <= toEnd) {
        std::memcpy(rx_buffer + rx_buffer_writep, source, count);
    } else {
        std::memcpy(rx_buffer + rx_buffer_writep, source, toEnd);
        std::memcpy(rx_buffer, source + toEnd, count - toEnd);
    }
    rx_buffer_writep = advance(rx_buffer_writep, count);
    rx_buffer_count.fetch_add(count, std::memory_order_release);
    RX_WakeConsumer();
    return true;
}

bool getRX_buffer(std::uint32_t count, std::uint8_t* destination)
{
    const std::uint32_t held = rx_buffer_count.load(std::memory_order_acquire);
    if (held < count)
        return false;
    // The parser hunting for a frame's head takes one byte per pass: that
    // byte is copied by hand, as a call to copy one byte costs several times
    // the copy (and in a sanitized build each call checks both ranges).
    if (count == 1) {
        *destination = rx_buffer[rx_buffer_readp];
    } else if (count == 0) {
        return true;
    } else {
        const std::uint32_t toEnd = kRxBufferSize - rx_buffer_readp;
        if (count <= toEnd) {
            std::memcpy(destination, rx_buffer + rx_buffer_readp, count);
        } else {
            std::memcpy(destination, rx_buffer + rx_buffer_readp, toEnd);
            std::memcpy(destination + toEnd, rx_buffer, count - toEnd);
        }
    }
    rx_buffer_readp = advance(rx_buffer_readp, count);
    rx_buffer_count.fetch_sub(count, std::memory_order_release);
    return true;
}

void ClearRx_buffer()
{
    // The acquire orders this after the producer's last put.
    rx_buffer_count.load(std::memory_order_acquire);
    rx_buffer_writep = 0;
    rx_buffer_readp = 0;
    rx_buffer_count.store(0, std::memory_order_release);
}

void RX_ResetAt(std::uint32_t start)
{
    rx_buffer_writep = start % kRxBufferSize;
    rx_buffer_readp = rx_buffer_writep;
    rx_buffer_count.store(0, std::memory_order_release);
}

std::uint32_t RX_BufferCount()
{
    return rx_buffer_count.load(std::memory_order_acquire);
}

void RX_WakeConsumer()
{
    if (wakePending.exchange(true, std::memory_order_acq_rel))
        return;
    Wake& w = wake();
    // Taking the lock puts the signal after the wait of a consumer that
    // found nothing pending, never between its check and its wait.
    { std::lock_guard lock(w.lock); }
    w.signal.notify_one();
}

void RX_WaitForBytes(std::chrono::milliseconds timeout)
{
    Wake& w = wake();
    std::unique_lock lock(w.lock);
    w.signal.wait_for(lock, timeout, [] { return wakePending.load(std::memory_order_acquire); });
    wakePending.exchange(false, std::memory_order_acq_rel);
}

void RX_WaitForBytes()
{
    Wake& w = wake();
    std::unique_lock lock(w.lock);
    w.signal.wait(lock, [] { return wakePending.load(std::memory_order_acquire); });
    wakePending.exchange(false, std::memory_order_acq_rel);
}
