// Command codes: byte 0 of every frame's payload, in both directions.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t kCmdSlotNames = 0xE0;  // host: send the slot names
inline constexpr std::uint8_t kCmdIrUpload = 0xE1;   // host: IR upload frame; unit: its acknowledgement
inline constexpr std::uint8_t kCmdAmpUpload = 0xE2;  // host: AMP upload frame; unit: its acknowledgement
inline constexpr std::uint8_t kCmdAmpNames = 0xE3;   // unit: the AMP slot names
inline constexpr std::uint8_t kCmdClearIr = 0xE4;    // host: clear an IR slot
inline constexpr std::uint8_t kCmdIrNames = 0x85;    // unit: the IR slot names
inline constexpr std::uint8_t kCmdProgress = 0xA5;   // unit: progress of the name transfer, 0..199
