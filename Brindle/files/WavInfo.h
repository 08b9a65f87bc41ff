// The tags a WAV file brings in its LIST/INFO chunk: its title (INAM),
// artist (IART), comment (ICMT) and genre (IGNR).
//
// Thread rule: pure functions, any thread.
#pragma once

#include <QString>
#include <QStringList>

// The non-empty INAM, IART, ICMT and IGNR texts of the file at `path`, in
// that order, trimmed; nothing for a file that is not a readable RIFF WAVE
// file or has no such chunk. Only chunk headers and the LIST chunk are read,
// and every size is checked against the bytes that are there.
QStringList WavInfoTags(const QString& path);
