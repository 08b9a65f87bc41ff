// The receive ring buffer between the device thread (one producer: input
// reports) and the receive thread (one consumer: the frame parser). Puts and
// gets are all-or-nothing; the whole 10240 bytes are usable.
#pragma once

#include <chrono>
#include <cstdint>

inline constexpr std::uint32_t kRxBufferSize = 10240;

// Producer only. Stores all `count` bytes, or none when they do not fit.
bool putRX_buffer(const std::uint8_t* source, std::uint32_t count);
// Consumer only. Takes `count` bytes in arrival order, or none when fewer are held.
bool getRX_buffer(std::uint32_t count, std::uint8_t* destination);
// Consumer only, once the producer has stopped: forgets every byte held.
void ClearRx_buffer();
// For tests and fuzzing only, with neither producer nor consumer running:
// empties the buffer and puts both positions at `start` (modulo the size), so
// that a short input can wrap around the end of the storage.
void RX_ResetAt(std::uint32_t start);
// Number of bytes held (any thread; a snapshot).
std::uint32_t RX_BufferCount();

// Consumer: sleeps until bytes have been stored or RX_WakeConsumer was
// called since the last wait, or `timeout` has passed.
void RX_WaitForBytes(std::chrono::milliseconds timeout);
// Consumer: the same without a time limit.
void RX_WaitForBytes();
// Any thread: ends the consumer's wait (for example when the unit is gone).
void RX_WakeConsumer();
