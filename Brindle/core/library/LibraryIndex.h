// The library's index: an SQLite database (Qt SQL, QSQLITE) in the user's
// data folder holding the added folders and one row per file found in them,
// with what the analysis found and what the user gave (tags, favourite).
//
// A damaged database is moved aside and a new one started with the folders
// it held (they are also kept in a plain list beside it, for that day); one
// written by a newer Brindle is left untouched and not used. When the data
// folder cannot be written, the library works on a copy of the index that
// lives as long as the program. Several programs may use one index at once:
// SQLite locks it, and each waits its turn (busy timeout) for short writes.
//
// Thread rule: one object per thread (a Qt SQL connection belongs to the
// thread that made it); the library uses it on the main thread.
#pragma once

#include "LibraryEntry.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QSqlQuery;

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class LibraryIndex {
    Q_DECLARE_TR_FUNCTIONS(LibraryIndex)

public:
    static constexpr int kSchema = 1;

    enum class Keeping {
        Closed,    // not opened yet
        OnDisk,    // the index is kept in the data folder
        InMemory,  // the data folder cannot be written: kept until the program ends
        Unusable,  // written by a newer Brindle: left as it is, nothing kept
    };

    // The index in `dataFolder` (empty: the user's data folder).
    explicit LibraryIndex(QString dataFolder = {});
    ~LibraryIndex();
    LibraryIndex(const LibraryIndex&) = delete;
    LibraryIndex& operator=(const LibraryIndex&) = delete;

    // Opens (and makes or repairs) the index. False only when it cannot be
    // used at all (Unusable). notice() then, and after any repair or a
    // fall-back to memory, holds the sentence for the user.
    bool open();
    Keeping keeping() const { return m_keeping; }
    QString notice() const { return m_notice; }
    QString filePath() const;
    // The index was rebuilt: its folders must be scanned before it is listed.
    bool needsScan() const { return m_needsScan; }

    QStringList folders() const;
    // Adds `folder` (absolute, canonical); false when the index refused the write.
    bool addFolder(const QString& folder);
    // Removes `folder` and every entry found under it.
    bool removeFolder(const QString& folder);

    std::vector<LibraryEntry> entries() const;
    std::optional<LibraryEntry> entry(const QString& path) const;
    // What the rescan compares, path to (size, modification time), of the
    // entries found under `root`.
    QHash<QString, std::pair<qint64, qint64>> stamps(const QString& root) const;

    // Stores analysed entries (new or changed files) in one transaction,
    // keeping the user's tags and favourite of a path already there.
    bool store(std::span<const LibraryEntry> analysed);
    // The fit figures of a path, worked out after the rest.
    bool storeFits(std::span<const std::pair<QString, std::optional<brindle::core::MatchFigures>>> fits);
    bool removePaths(const QStringList& paths);
    // Marks every entry under `root` missing (its folder is gone) or back.
    bool setMissing(const QString& root, bool missing);
    bool setUserTags(const QString& path, const QStringList& tags);
    bool setFavourite(const QString& path, bool favourite);

    // Why the last write failed, as the database said it.
    QString lastError() const { return m_lastError; }

private:
    bool openAt(const QString& path);
    void close();
    bool makeSchema();
    bool isDamaged(int* version);
    bool startAfresh(const QString& damagedPath);
    void openInMemory(const QString& diskPath);
    bool exec(const QString& sql);
    // Runs `sql` once for each of `count` items, bound by `bind`, in one
    // transaction: every row changes or none.
    bool execEach(const QString& sql, qsizetype count, const std::function<void(QSqlQuery&, qsizetype)>& bind);
    void writeFolderList() const;
    QStringList folderListBeside() const;

    QString m_folder;
    QString m_connection;
    Keeping m_keeping = Keeping::Closed;
    QString m_notice;
    QString m_lastError;
    bool m_needsScan = false;
    std::unique_ptr<QTemporaryDir> m_copyFolder;  // where the copy of a read-only index lives
};

// The folder the library keeps its index in: the user's data folder.
QString libraryDataFolder();
