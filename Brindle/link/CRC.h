// Frames on the wire: AA 55, payload length N (16-bit little-endian), N
// payload bytes (command first), then CRC-16/GSM over length and payload,
// high byte first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::uint8_t kFrameHead1 = 0xAA;
inline constexpr std::uint8_t kFrameHead2 = 0x55;
inline constexpr std::size_t kFrameOverhead = 6;     // heads, length, check
inline constexpr std::size_t kMaxFrameSize = 1024;
inline constexpr std::size_t kMaxPayloadSize = kMaxFrameSize - kFrameOverhead;

extern const std::array<std::uint16_t, 256> ccitt_table;

// CRC-16/GSM (poly 0x1021, init 0, final XOR 0xFFFF). count <= 0 reads
// nothing and gives 0xFFFF. Any thread.
std::uint16_t crc16_Count(const std::uint8_t* data, std::int32_t count);

// Completes the frame laid out in `frame` (heads, length, payload) with its
// check and sends its N + 6 bytes. The caller's thread. False when the
// frame did not go out (no unit held, or the unit refused a report).
bool SendUartCmd(std::uint8_t* frame);
