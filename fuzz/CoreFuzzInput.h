// How fuzz_core reads its input, shared with the seed maker so that the
// seeds it writes mean what the target takes them to mean.
//
//  bytes 0-1  where the ring buffer starts (little-endian)
//  byte 2     the seed of the report sizes
//  byte 3     bit 0: the session is started (the wait for the unit, the
//             slot-name request, progress, the two name lists); without
//             it the session stays idle and only uploads and clearing run.
//             bit 1: the unit is held from the beginning; without it the
//             transport drops reports and sends nothing until it arrives
//  the rest   operations, one after another, each led by a kind byte (% 9):
//
//  0  a reply with a good check: a selector byte, a length byte L, then L
//     data bytes. The selector picks the command put before the data (% 6:
//     0xE1, 0xE2, 0x85, 0xE3, 0xA5); 5 sends the data alone as the payload,
//     so any command or an empty payload is possible;
//  1  filler that cannot start a frame: a length byte L, then L bytes, 0xAA
//     changed to 0xAB;
//  2  raw bytes: a length byte L, then L bytes as they stand;
//  3  time passes: 2 bytes, milliseconds (little-endian);
//  4  an upload: a target byte (bit 0: 0 IR, 1 AMP; the rest, % 16 - 3, the
//     row, so rows outside 0-9 are tried too), a word seed byte, a name
//     length byte L (% 21), then L name bytes;
//  5  a batch: a target byte as above (its row the first), a count byte
//     (% 3 + 1), then for each item a word seed byte, a name length byte L
//     (% 21) and L name bytes;
//  6  clear an IR slot: a row byte (% 16 - 3);
//  7  the unit arrives (the device thread's matching callback);
//  8  the unit is removed (the device thread's removal callback).
//
// The bytes of consecutive operations 0-2 are laid end to end and cut into
// reports of 1 to 63 bytes before the next operation of another kind. As
// long as no raw bytes have gone out and no report was dropped, the frames
// reach the session exactly as laid out, so the target also knows which
// acknowledgement must move an upload on and when each wait ends.
// An operation cut short by the end of the input is left out.
#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace coreinput {

inline constexpr std::size_t kHeader = 4;
inline constexpr std::size_t kMaxNameLength = 20;
inline constexpr int kRowBias = 3;
inline constexpr int kMaxBatchItems = 3;
inline constexpr std::array<std::uint8_t, 5> kReplyCommands = {0xE1, 0xE2, 0x85, 0xE3, 0xA5};
inline constexpr std::uint8_t kBareSelector = 5;

enum Operation : std::uint8_t {
    kReply,
    kFiller,
    kRawBytes,
    kTimePasses,
    kUpload,
    kBatch,
    kClearIr,
    kUnitArrives,
    kUnitRemoved,
    kOperations
};

enum Start : std::uint8_t { kStartSession = 1, kUnitHeld = 2 };

inline int rowOf(std::uint8_t byte)
{
    return byte % 16 - kRowBias;
}

inline std::uint8_t rowByte(int row)
{
    return static_cast<std::uint8_t>(row + kRowBias);
}

// The words an upload sends for a seed: IR points are 24 bits, AMP words 32.
inline std::array<std::uint32_t, 512> wordsOf(bool amp, std::uint8_t seed)
{
    std::array<std::uint32_t, 512> words{};
    std::uint32_t state = seed * 2654435761u + 12345u;
    for (std::uint32_t& w : words) {
        state = state * 1664525u + 1013904223u;
        w = amp ? state : state >> 8;
    }
    return words;
}

// ---- Encoders for the seed maker ----

inline QByteArray header(std::uint16_t ringStart, std::uint8_t reportSeed, std::uint8_t start)
{
    QByteArray out;
    out.append(static_cast<char>(ringStart & 0xFF));
    out.append(static_cast<char>(ringStart >> 8));
    out.append(static_cast<char>(reportSeed));
    out.append(static_cast<char>(start));
    return out;
}

inline QByteArray op(Operation kind)
{
    return QByteArray(1, static_cast<char>(kind));
}

inline QByteArray lengthLed(const QByteArray& bytes, std::size_t max)
{
    const QByteArray b = bytes.first(std::min<qsizetype>(bytes.size(), static_cast<qsizetype>(max)));
    return QByteArray(1, static_cast<char>(b.size())) + b;
}

// A reply with a good check: `selector` as in the list above.
inline QByteArray reply(std::uint8_t selector, const QByteArray& data)
{
    return op(kReply) + QByteArray(1, static_cast<char>(selector)) + lengthLed(data, 255);
}

inline QByteArray filler(const QByteArray& bytes)
{
    return op(kFiller) + lengthLed(bytes, 255);
}

inline QByteArray rawBytes(const QByteArray& bytes)
{
    return op(kRawBytes) + lengthLed(bytes, 255);
}

inline QByteArray timePasses(std::uint16_t ms)
{
    return op(kTimePasses) + QByteArray(1, static_cast<char>(ms & 0xFF)) + QByteArray(1, static_cast<char>(ms >> 8));
}

inline std::uint8_t target(bool amp, int row)
{
    return static_cast<std::uint8_t>((rowByte(row) << 1) | (amp ? 1 : 0));
}

inline QByteArray upload(bool amp, int row, std::uint8_t seed, const QByteArray& name)
{
    return op(kUpload) + QByteArray(1, static_cast<char>(target(amp, row))) + QByteArray(1, static_cast<char>(seed))
         + lengthLed(name, kMaxNameLength);
}

struct BatchItem {
    std::uint8_t seed;
    QByteArray name;
};

inline QByteArray batch(bool amp, int firstRow, const std::vector<BatchItem>& items)
{
    QByteArray out = op(kBatch) + QByteArray(1, static_cast<char>(target(amp, firstRow)))
                   + QByteArray(1, static_cast<char>(items.size() - 1));
    for (const BatchItem& item : items)
        out += QByteArray(1, static_cast<char>(item.seed)) + lengthLed(item.name, kMaxNameLength);
    return out;
}

inline QByteArray clearIr(int row)
{
    return op(kClearIr) + QByteArray(1, static_cast<char>(rowByte(row)));
}

} // namespace coreinput
