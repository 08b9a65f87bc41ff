#include "CRC.h"

#include "QZHidClass.h"

#include <array>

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
    for (std::int32_t i = 0; i < count; ++i)
        reg = static_cast<std::uint16_t>(ccitt_table[((reg >> 8) ^ data[i]) & 0xFF] ^ (reg << 8));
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
