#include "CRC.h"

#include "QZHidClass.h"

#include <array>
#include <cstddef>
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

namespace {

// Tables for eight bytes a step: entry i of table k is the register after
// byte i followed by k zero bytes (table 0 is ccitt_table). Once the
// register's bits are folded into the step's first two bytes, each byte's
// share of the register eight bytes on depends on that byte alone, so the
// eight look-ups of a step are independent, where a byte at a time makes
// each wait for the one before (about five times as fast). Plain arrays:
// std::array's operator[] returns a reference, which a sanitized build
// checks on every look-up.
struct SliceTables {
    std::uint16_t t[8][256];
};

constexpr SliceTables makeSliceTables()
{
    SliceTables s{};
    for (std::size_t i = 0; i < 256; ++i)
        s.t[0][i] = ccitt_table[i];
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t i = 0; i < 256; ++i)
            s.t[k][i] = static_cast<std::uint16_t>((s.t[k - 1][i] << 8) ^ s.t[0][s.t[k - 1][i] >> 8]);
    return s;
}

constexpr SliceTables sliceTables = makeSliceTables();

} // namespace

std::uint16_t crc16_Count(const std::uint8_t* data, std::int32_t count)
{
    const auto& t = sliceTables.t;
    std::uint16_t reg = 0;
    std::uint32_t left = count > 0 ? static_cast<std::uint32_t>(count) : 0;
    // Eight bytes read at a time: one wide read costs less than eight narrow
    // ones (in a sanitized build each read is checked).
    for (; left >= 8; left -= 8, data += 8) {
        std::uint8_t b[8];
        std::memcpy(b, data, sizeof b);
        reg = static_cast<std::uint16_t>(t[7][(reg >> 8) ^ b[0]] ^ t[6][(reg & 0xFF) ^ b[1]] ^ t[5][b[2]] ^ t[4][b[3]]
                                         ^ t[3][b[4]] ^ t[2][b[5]] ^ t[1][b[6]] ^ t[0][b[7]]);
    }
    for (; left > 0; --left, ++data)
        reg = static_cast<std::uint16_t>(t[0][((reg >> 8) ^ *data) & 0xFF] ^ (reg << 8));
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
