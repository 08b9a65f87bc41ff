// How fuzz_core reads its input, shared with the seed maker so that the
// seeds it writes mean what the target takes them to mean.
//
//  byte 0     plan: bit 0 start an IR upload, bit 1 an AMP upload (both
//             before any report arrives), bit 2 clear an IR slot first,
//             bit 3 the unit is removed after report `removeAfter`,
//             bit 4 a stream of elements (below) instead of raw reports
//  bytes 1-3  the IR upload's row, the AMP upload's row, the cleared row:
//             each byte % 16 - 3, so rows outside 0-9 are tried too
//  bytes 4-5  where the ring buffer starts (little-endian)
//  byte 6     removeAfter: the number of reports before the removal
//  byte 7     the seed of the report sizes (element streams)
//  byte 8     the length L of the upload name (modulo 21), then L name bytes
//  the rest   raw mode: reports, each a count byte (any value; the transport
//             cuts it to 63) and up to 63 data bytes; element mode: elements
//             laid end to end, cut into reports of 1 to 63 bytes.
//
// Elements, each led by a kind byte (% 3):
//  0  a frame with a good check: a selector byte, a length byte L, then L
//     data bytes. The selector picks the command put before the data (% 6:
//     0xE1, 0xE2, 0x85, 0xE3, 0xA5); 5 sends the data alone as the payload,
//     so any command or an empty payload is possible;
//  1  filler that cannot start a frame: a length byte L, then L bytes, 0xAA
//     changed to 0xAB;
//  2  raw bytes: a length byte L, then L bytes as they stand.
// Without raw bytes the frames are delivered exactly as laid out, so the
// target also knows which acknowledgement must move an upload on.
#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

namespace coreinput {

inline constexpr std::size_t kHeader = 9;
inline constexpr std::size_t kMaxNameLength = 20;
inline constexpr int kRowBias = 3;
inline constexpr std::array<std::uint8_t, 5> kReplyCommands = {0xE1, 0xE2, 0x85, 0xE3, 0xA5};
inline constexpr std::uint8_t kBareSelector = 5;
enum ElementKind : std::uint8_t { kFrameElement, kFillerElement, kRawElement };

enum Plan : std::uint8_t {
    kUploadIr = 1,
    kUploadAmp = 2,
    kClearFirst = 4,
    kRemoveUnit = 8,
    kElements = 16,
};

inline int rowOf(std::uint8_t byte)
{
    return byte % 16 - kRowBias;
}

struct Setup {
    std::uint8_t plan = 0;
    int irRow = 0, ampRow = 0, clearRow = 0;
    std::uint16_t ringStart = 0;
    std::uint8_t removeAfter = 0;
    std::uint8_t reportSeed = 0;
    QByteArray name;
};

inline QByteArray input(const Setup& s, const QByteArray& stream)
{
    QByteArray out;
    out.append(static_cast<char>(s.plan));
    for (int row : {s.irRow, s.ampRow, s.clearRow})
        out.append(static_cast<char>(row + kRowBias));
    out.append(static_cast<char>(s.ringStart & 0xFF));
    out.append(static_cast<char>(s.ringStart >> 8));
    out.append(static_cast<char>(s.removeAfter));
    out.append(static_cast<char>(s.reportSeed));
    const QByteArray name = s.name.first(std::min<qsizetype>(s.name.size(), kMaxNameLength));
    out.append(static_cast<char>(name.size()));
    return out + name + stream;
}

// A reply with a good check: `selector` as in the element list above.
inline QByteArray replyElement(std::uint8_t selector, const QByteArray& data)
{
    const QByteArray d = data.first(std::min<qsizetype>(data.size(), 255));
    return QByteArray(1, static_cast<char>(kFrameElement)) + QByteArray(1, static_cast<char>(selector)) + QByteArray(1, static_cast<char>(d.size())) + d;
}

inline QByteArray bytesElement(ElementKind kind, const QByteArray& bytes)
{
    const QByteArray b = bytes.first(std::min<qsizetype>(bytes.size(), 255));
    return QByteArray(1, static_cast<char>(kind)) + QByteArray(1, static_cast<char>(b.size())) + b;
}

inline QByteArray fillerElement(const QByteArray& bytes)
{
    return bytesElement(kFillerElement, bytes);
}

inline QByteArray rawElement(const QByteArray& bytes)
{
    return bytesElement(kRawElement, bytes);
}

} // namespace coreinput
