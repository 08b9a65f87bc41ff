// How the setup target reads its input, shared with the seed maker.
//
// Byte 0: bit 0 chooses the route: 0, the rest is a whole setup file (a zip
// archive, read through its path as the program reads one); 1, the rest is
// the manifest, put into an archive beside the data members a setup of
// slots 27 and 56 holds (dataMembers), so that the manifest's fields are
// tried against members that are themselves sound. Bit 1: the unit's labels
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
