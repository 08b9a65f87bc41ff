/*
 * Works out an entry's folder, merged tags and searchable text on demand, and tests entries
 * against a filter. The one-argument accepts builds the text and hands it to the other, which does
 * the testing.
 */
#include "LibraryEntry.h"

#include <QFileInfo>
#include <QHash>

QString LibraryEntry::folder() const
{
    return QFileInfo(path).path();
}

QStringList LibraryEntry::tags() const
{
    QStringList all = userTags;
    for (const QString& tag : fileTags)
        if (!all.contains(tag, Qt::CaseInsensitive))
            all << tag;
    return all;
}

QString searchText(const LibraryEntry& entry)
{
    // The line breaks keep the fields apart: the filter splits its search at spaces, so a typed
    // word cannot match across the end of one field and the start of the next.
    return (entry.name + u'\n' + entry.folder() + u'\n' + entry.tags().join(u'\n')).toLower();
}

bool LibraryFilter::accepts(const LibraryEntry& entry) const
{
    return accepts(entry, search.isEmpty() ? QString() : searchText(entry));
}

bool LibraryFilter::accepts(const LibraryEntry& entry, const QString& text) const
{
    if (favouritesOnly && !entry.favourite)
        return false;
    if (refusedOnly && !entry.refused())
        return false;
    if (!tag.isEmpty() && !entry.tags().contains(tag, Qt::CaseInsensitive))
        return false;
    for (QStringView word : QStringView(search).split(u' ', Qt::SkipEmptyParts))
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

QList<int> slotsOf(const LibraryEntry& entry, const QHash<QByteArray, QList<int>>& holders)
{
    return entry.sha256.isEmpty() ? QList<int>{} : holders.value(entry.sha256);
}
