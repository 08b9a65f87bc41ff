// How the setup target reads its input, shared with the seed maker.
//
// Byte 0: bits 0 and 3 choose the route: neither, the rest is a whole setup
// file (a zip archive, read through its path as the program reads one);
// bit 0, the rest is the manifest, put into an archive beside the data
// members a setup of slots 27 and 56 holds (dataMembers), so that the
// manifest's fields are tried against members that are themselves sound;
// bit 3, the rest lists the archive's members one after another (a byte for
// the name's length, the name, two bytes little-endian for the content's
// length, the content; see members()), so that names, sizes and contents
// are tried without the archive's own checks in the way. Bit 1: the unit's labels
// are what the setup would restore (so slots can be skipped), else unread.
// Bit 2: the restore plan loads every slot (`--all`).
#pragma once

#include "Setup.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QString>

#include <utility>

namespace setupinput {

inline constexpr std::uint8_t kManifestRoute = 1;
inline constexpr std::uint8_t kLabelsAgree = 2;
inline constexpr std::uint8_t kLoadAll = 4;
inline constexpr std::uint8_t kMembersRoute = 8;

using Members = QList<std::pair<QString, QByteArray>>;

// The members the members route lists in `bytes` (a last one cut short is
// taken as far as it goes).
inline Members members(const QByteArray& bytes)
{
    Members list;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype nameLength = static_cast<std::uint8_t>(bytes[at++]);
        const QString name = QString::fromUtf8(bytes.mid(at, nameLength));
        at += nameLength;
        qsizetype length = 0;
        if (at + 2 <= bytes.size())
            length = static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
        at += 2;
        list.append({name, bytes.mid(at, length)});
        at += length;
    }
    return list;
}

// The members route's bytes for `list`.
inline QByteArray listed(const Members& list)
{
    QByteArray bytes;
    for (const auto& [name, content] : list) {
        const QByteArray encoded = name.toUtf8().left(255);
        bytes.append(static_cast<char>(encoded.size()));
        bytes.append(encoded);
        const qsizetype length = std::min<qsizetype>(content.size(), 0xFFFF);
        bytes.append(static_cast<char>(length & 0xFF));
        bytes.append(static_cast<char>(length >> 8));
        bytes.append(content.left(length));
    }
    return bytes;
}

inline UploadSequencer::Words irWords()
{
    UploadSequencer::Words words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = (static_cast<std::uint32_t>(k) * 2654435761u) & 0xFFFFFF;
    return words;
}

inline UploadSequencer::Words ampWords()
{
    UploadSequencer::Words words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = static_cast<std::uint32_t>(k + 7) * 2246822519u;
    return words;
}

// The data members of the manifest route, by member name.
inline const QList<std::pair<QString, QByteArray>>& dataMembers()
{
    static const QList<std::pair<QString, QByteArray>> members = {
        {QStringLiteral("ir/27.wav"), irMemberBytes(irWords())},
        {QStringLiteral("amp/56.amp"), ampMemberBytes(ampWords())},
    };
    return members;
}

inline QString sha256Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace setupinput
