// The library's entries as a table for the library window, and the proxy
// that filters and sorts it: one row per file, a column per fact. Kept as
// a plain vector with each row's searchable text made once, so filtering
// 10,000 rows as the user types stays cheap.
//
// Threads: main thread only.
#pragma once

#include "LibraryEntry.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSortFilterProxyModel>

#include <vector>

class LibraryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Favourite, Name, Folder, Format, Length, Onset, MatchCut, MatchFit, Loudness, Tags, InSlot, Notes, ColumnCount };
    // What the proxy sorts by: numbers for the numeric columns.
    static constexpr int kSortRole = Qt::UserRole + 1;
    // An entry's path, for whoever acts on a row.
    static constexpr int kPathRole = Qt::UserRole + 2;

    explicit LibraryModel(QObject* parent = nullptr);

    // All entries anew (the window opens, a folder was removed).
    void setEntries(std::vector<LibraryEntry> entries);
    // New or changed entries, in place or added.
    void updateEntries(const QList<LibraryEntry>& entries);
    void removeEntries(const QStringList& paths);
    // Which slots hold which samples (see LibrarySlots.h).
    void setHolders(QHash<QByteArray, QList<int>> holders);

    const LibraryEntry& entry(int row) const { return m_entries[static_cast<std::size_t>(row)]; }
    const QString& searchTextOf(int row) const { return m_searchText[static_cast<std::size_t>(row)]; }
    int rowOf(const QString& path) const { return m_rowOf.value(path, -1); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

signals:
    // The user edited a row's own tags, or its star.
    void userTagsEdited(const QString& path, const QStringList& tags);
    void favouriteEdited(const QString& path, bool favourite);

private:
    QString displayOf(const LibraryEntry& entry, int column) const;
    QVariant sortValueOf(const LibraryEntry& entry, int column) const;
    // "also at …": the other entries with the same samples.
    QString duplicatesOf(const LibraryEntry& entry) const;
    void reindex();

    std::vector<LibraryEntry> m_entries;
    std::vector<QString> m_searchText;
    QHash<QString, int> m_rowOf;
    QHash<QByteArray, QStringList> m_pathsBySamples;
    QHash<QByteArray, QList<int>> m_holders;
};

// Filters by a LibraryFilter (the search field and the switches) and sorts
// by the model's sort role.
class LibraryProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit LibraryProxy(QObject* parent = nullptr);
    void setFilter(const LibraryFilter& filter);
    const LibraryFilter& filter() const { return m_filter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    LibraryFilter m_filter;
};

// The user's tags as typed in a cell: separated by commas, trimmed, each once.
QStringList tagsTyped(const QString& text);
