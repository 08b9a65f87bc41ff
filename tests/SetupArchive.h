// Reads and writes zip archives member by member in tests (libzip), so a
// test can take a setup apart, damage one piece and put it back together.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zip.h>

#include <utility>

namespace archive {

using Members = QList<std::pair<QString, QByteArray>>;

// Returns the members in archive order, so a changed list can go straight back to write(). An
// archive that cannot be opened gives an empty list, just as one without members does.
inline Members read(const QString& path)
{
    Members members;
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return members;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        // stat.size is the uncompressed size, so the buffer holds the whole unpacked member.
        QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (file) {
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
        members.append({QString::fromUtf8(stat.name), bytes});
    }
    // Nothing was changed, so the handle is dropped without writing; the names and bytes are
    // already copied out.
    zip_discard(zip);
    return members;
}

inline bool write(const QString& path, const Members& members)
{
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return false;
    for (const auto& [name, bytes] : members) {
        // The final 0 leaves the buffer with the caller: libzip reads it only in zip_close(), so
        // `members` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        // With ZIP_FL_OVERWRITE a repeated name replaces the earlier entry, so the last one wins,
        // whereas member() returns the first.
        if (!source || zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_discard(zip);
            return false;
        }
    }
    // Compression and file output happen here, so only this result tells whether the archive was
    // written.
    return zip_close(zip) == 0;
}

inline QByteArray member(const Members& members, const QString& name)
{
    for (const auto& [each, bytes] : members)
        if (each == name)
            return bytes;
    // A missing name looks the same as an empty member.
    return {};
}

} // namespace archive
