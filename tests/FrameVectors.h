// Known-good frames and labels, written out by hand or built here
// independently of the application's senders.
#pragma once

#include "CRC.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vectors {

using Bytes = std::vector<std::uint8_t>;

inline const Bytes kSlotNameRequest = {0xAA, 0x55, 0x02, 0x00, 0xE0, 0x00, 0x02, 0x25};
inline const Bytes kIrNameFrameMycabRow0 = {0xAA, 0x55, 0x0D, 0x00, 0xE1, 0x00, 0x04, 0x4D, 0x59, 0x43,
                                            0x41, 0x42, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB5, 0x6A};
inline const Bytes kAmpNameFrameMycabRow0 = {0xAA, 0x55, 0x0D, 0x00, 0xE2, 0x00, 0x05, 0x4D, 0x59, 0x43,
                                             0x41, 0x42, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA2, 0x86};

// The IR slot deletion: AA 55 03 02 E4 row, 513 zeros, check.
struct DeletionVector {
    int row;
    std::uint8_t checkHigh, checkLow;
};
inline constexpr DeletionVector kDeletionRow0{0, 0x77, 0x3E};
inline constexpr DeletionVector kDeletionRow9{9, 0x1B, 0x0D};

inline Bytes withCheck(Bytes frame)
{
    const std::uint16_t c = crc16_Count(frame.data() + 2, static_cast<std::int32_t>(frame.size() - 2));
    frame.push_back(static_cast<std::uint8_t>(c >> 8));
    frame.push_back(static_cast<std::uint8_t>(c));
    return frame;
}

// A whole frame around `payload`: heads, little-endian length, payload, check.
inline Bytes frameOf(const Bytes& payload)
{
    Bytes f = {0xAA, 0x55, static_cast<std::uint8_t>(payload.size() & 0xFF), static_cast<std::uint8_t>(payload.size() >> 8)};
    f.insert(f.end(), payload.begin(), payload.end());
    return withCheck(f);
}

// A name list reply (0x85 IR, 0xE3 AMP): ten records of ten bytes, each name
// cut or zero-padded to its record.
inline Bytes nameListReply(std::uint8_t command, const std::vector<std::string>& names)
{
    Bytes payload = {command};
    for (const std::string& name : names)
        for (std::size_t i = 0; i < 10; ++i)
            payload.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
    return frameOf(payload);
}

// A reply carrying one byte after its command (progress, acknowledgements).
inline Bytes shortReply(std::uint8_t command, std::uint8_t value)
{
    return frameOf({command, value});
}

// Data frame `step` of an upload: IR planes are bits 23..16, 15..8, 7..0;
// AMP planes bits 31..24 down to 7..0.
inline Bytes dataFrame(std::uint8_t command, int row, int step, const std::array<std::uint32_t, 512>& words)
{
    static constexpr int kIrShifts[] = {16, 8, 0};
    static constexpr int kAmpShifts[] = {24, 16, 8, 0};
    const int shift = command == 0xE1 ? kIrShifts[step - 1] : kAmpShifts[step - 1];
    Bytes f = {0xAA, 0x55, 0x03, 0x02, command, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(step)};
    for (std::uint32_t w : words)
        f.push_back(static_cast<std::uint8_t>((w >> shift) & 0xFF));
    return withCheck(f);
}

inline Bytes nameFrame(std::uint8_t command, int row, const std::string& name)
{
    Bytes f = {0xAA, 0x55, 0x0D, 0x00, command, static_cast<std::uint8_t>(row),
               static_cast<std::uint8_t>(command == 0xE1 ? 4 : 5)};
    for (int i = 0; i < 10; ++i)
        f.push_back(i < static_cast<int>(name.size()) ? static_cast<std::uint8_t>(name[i]) : 0);
    return withCheck(f);
}

} // namespace vectors
