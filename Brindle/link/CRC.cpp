#include "CRC.h"

#include "QZHidClass.h"

#include <array>
#include <cstring>

namespace {

// CRC-16/GSM table: polynomial 0x1021, most significant bit first. Entry i is
// i << 8 after eight shift-and-XOR steps.
constexpr std::array<std::uint16_t, 256> makeCcittTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned reg = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x8000) ? ((reg << 1) ^ 0x1021) : (reg << 1);
        table[i] = static_cast<std::uint16_t>(reg);
    }
    return table;
}

} // namespace

constexpr std::array<std::uint16_t, 256> ccitt_table = makeCcittTable();
static_assert(ccitt_table[1] == 0x1021 && ccitt_table[2] == 0x2042 && ccitt_table[255] == 0x1EF0);

std::uint16_t crc16_Count(const std::uint8_t* data, std::int32_t count)
{
    std::uint16_t reg = 0;
    const auto step = [&reg](std::uint8_t byte) {
        reg = static_cast<std::uint16_t>(ccitt_table[((reg >> 8) ^ byte) & 0xFF] ^ (reg << 8));
    };
    std::int32_t i = 0;
    // Eight bytes read at a time, then taken one by one: a frame's data
    // frames are 517 bytes, and one wide read costs less than eight narrow
    // ones (in a sanitized build each read is checked).
    for (; i + 8 <= count; i += 8) {
        std::uint8_t bytes[8];
        std::memcpy(bytes, data + i, sizeof bytes);
        for (std::uint8_t byte : bytes)
            step(byte);
    }
    for (; i < count; ++i)
        step(data[i]);
    return static_cast<std::uint16_t>(reg ^ 0xFFFF);
}

bool SendUartCmd(std::uint8_t* frame)
{
    const std::uint32_t n = frame[2] + 256u * frame[3];
    const std::uint16_t check = crc16_Count(frame + 2, static_cast<std::int32_t>(n + 2));
    frame[4 + n] = static_cast<std::uint8_t>(check >> 8);
    frame[5 + n] = static_cast<std::uint8_t>(check & 0xFF);
    return HID_WreteData(frame, n + kFrameOverhead);
}
