/*
 * Keeps the added folders and the analysed files in SQLite, over one named Qt connection that the
 * methods look up by m_connection. open() must run first: it settles whether work goes on in the
 * file on disk, in a fresh one replacing a damaged file, in a temporary copy or in memory, and
 * records the outcome in m_keeping, m_notice and m_needsScan. Batch writes run in one transaction
 * each, and entryOf turns rows back into entries.
 */
#include "LibraryIndex.h"

#include "FileWrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace {

const QString kFileName = QStringLiteral("library.sqlite");
const QString kFolderListName = QStringLiteral("library-folders.txt");
// Another program's write is waited for this long before a write fails.
constexpr int kBusyTimeoutMs = 15000;

// Qt keeps connections by name in a table shared by the whole process. The counter gives each
// object its own name, so two indexes open at once do not replace each other's connection.
QString connectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("brindle-library-%1").arg(next++);
}

// Tags are kept one per line.
QString joinTags(const QStringList& tags)
{
    return tags.join(u'\n');
}

// A NULL column reads as an empty string and so gives no tags; user_tags is NULL in a new row,
// because store() does not set it.
QStringList splitTags(const QVariant& value)
{
    return value.toString().split(u'\n', Qt::SkipEmptyParts);
}

// An empty value is bound as a typed NULL rather than 0, so that a real 0.0, such as an onset at
// the very first sample, stays distinct from nothing known.
QVariant orNull(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> optionalOf(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

std::optional<brindle::core::MatchFigures> figuresOf(const QVariant& mid, const QVariant& low)
{
    if (mid.isNull() || low.isNull())
        return std::nullopt;
    return brindle::core::MatchFigures{mid.toDouble(), low.toDouble()};
}

// entryOf reads these by position, from path at 0 to refused_reason at 22. A column added or moved
// here needs the same change there, or values land in the wrong fields.
const char* const kColumns =
    "path, root, name, size, modified, sha256, rate, bits, channels, length_ms, onset_ms, cut_mid, cut_low, "
    "fit_mid, fit_low, fit_pending, loudness_lufs, file_tags, user_tags, favourite, missing, refused_code, refused_reason";

LibraryEntry entryOf(const QSqlQuery& q)
{
    LibraryEntry e;
    e.path = q.value(0).toString();
    e.root = q.value(1).toString();
    e.name = q.value(2).toString();
    e.size = q.value(3).toLongLong();
    e.modifiedMs = q.value(4).toLongLong();
    e.sha256 = q.value(5).toString().toLatin1();
    e.rate = q.value(6).toInt();
    e.bits = q.value(7).toInt();
    e.channels = q.value(8).toInt();
    e.lengthMs = optionalOf(q.value(9));
    e.onsetMs = optionalOf(q.value(10));
    e.matchCut = figuresOf(q.value(11), q.value(12));
    e.matchFit = figuresOf(q.value(13), q.value(14));
    e.fitPending = q.value(15).toBool();
    e.loudnessLufs = optionalOf(q.value(16));
    e.fileTags = splitTags(q.value(17));
    e.userTags = splitTags(q.value(18));
    e.favourite = q.value(19).toBool();
    e.missing = q.value(20).toBool();
    e.refusedCode = q.value(21).toString();
    e.refusedReason = q.value(22).toString();
    return e;
}

} // namespace

QString libraryDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

LibraryIndex::LibraryIndex(QString dataFolder)
    : m_folder(dataFolder.isEmpty() ? libraryDataFolder() : std::move(dataFolder)), m_connection(connectionName())
{
}

LibraryIndex::~LibraryIndex()
{
    // Runs before the members are destroyed, so the database is shut before m_copyFolder deletes
    // the directory that may hold it; Windows would not delete an open file.
    close();
}

QString LibraryIndex::filePath() const
{
    return QDir(m_folder).filePath(kFileName);
}

void LibraryIndex::close()
{
    // The check lets close() run before the first open. Passing false stops Qt from reopening the
    // connection just to close it, and the temporary handle is gone before removeDatabase, which
    // wants nothing still using the name.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool LibraryIndex::exec(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    if (q.exec(sql))
        return true;
    m_lastError = q.lastError().text();
    return false;
}

bool LibraryIndex::openAt(const QString& path)
{
    close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    db.setDatabaseName(path);
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return false;
    }
    return true;
}

// True for a file that cannot be queried, that fails SQLite's check, or that bears our version
// without our tables. A new, empty file passes with `version` 0, and a newer one passes unchecked,
// so the caller must still look at `version`.
bool LibraryIndex::isDamaged(int* version)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return true;
    *version = q.value(0).toInt();
    if (*version > kSchema)
        return false;  // a newer schema is not ours to judge
    QSqlQuery check(QSqlDatabase::database(m_connection));
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        return true;
    if (check.value(0).toString() != QLatin1String("ok"))
        return true;
    if (*version == kSchema) {
        // Our version number over tables that are not ours is damage too.
        QSqlQuery tables(QSqlDatabase::database(m_connection));
        if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('folders', 'files')"))
            || !tables.next() || tables.value(0).toInt() != 2)
            return true;
    }
    return false;
}

// The version is written last, so a run cut short leaves the old number and the next open()
// repeats the steps. IF NOT EXISTS leaves an existing table's columns as they are, so a changed
// column needs its own migration step as well as a higher kSchema.
bool LibraryIndex::makeSchema()
{
    return exec(QStringLiteral("CREATE TABLE IF NOT EXISTS folders (path TEXT PRIMARY KEY)"))
        && exec(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, root TEXT NOT NULL, name TEXT NOT NULL, "
               "size INTEGER NOT NULL, modified INTEGER NOT NULL, sha256 TEXT, rate INTEGER, bits INTEGER, channels INTEGER, "
               "length_ms REAL, onset_ms REAL, cut_mid REAL, cut_low REAL, fit_mid REAL, fit_low REAL, "
               "fit_pending INTEGER NOT NULL DEFAULT 0, loudness_lufs REAL, file_tags TEXT, user_tags TEXT, "
               "favourite INTEGER NOT NULL DEFAULT 0, missing INTEGER NOT NULL DEFAULT 0, refused_code TEXT, refused_reason TEXT)"))
        && exec(QStringLiteral("CREATE INDEX IF NOT EXISTS files_root ON files (root)"))
        && exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchema));
}

void LibraryIndex::openInMemory(const QString& diskPath)
{
    // A copy of what is there, so the library shows what it knew; nothing of it is kept.
    m_copyFolder = std::make_unique<QTemporaryDir>();
    const QString copy = m_copyFolder->filePath(kFileName);
    const bool copied = m_copyFolder->isValid() && QFile::exists(diskPath) && QFile::copy(diskPath, copy);
    int version = 0;
    // The copy goes through the same tests as the file itself; when one fails, openAt drops that
    // connection and an empty database in memory takes its place.
    if (!copied || !openAt(copy) || isDamaged(&version) || version > kSchema) {
        openAt(QStringLiteral(":memory:"));
        version = 0;
    }
    makeSchema();
    m_keeping = Keeping::InMemory;
    m_notice = tr("The library cannot keep its index in %1 (the folder cannot be written): it works until Brindle ends, and is not kept.")
                   .arg(QDir::toNativeSeparators(m_folder));
}

bool LibraryIndex::startAfresh(const QString& damagedPath)
{
    // The connection has to let go of the file first: Windows refuses to rename an open file, and
    // elsewhere the handle would follow it to its new name.
    close();
    const QString stamp = damagedPath + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // If the name is taken, as after two repairs within one second, the endings -2, -3 and so on
    // are tried, so an earlier set-aside file is kept.
    QString aside = stamp;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = stamp + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(damagedPath, aside))
        return false;
    // Its journal belongs to it, not to the new index.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::rename(damagedPath + QLatin1String(suffix), aside + QLatin1String(suffix));
    if (!openAt(damagedPath) || !makeSchema())
        return false;
    // The list is read whole before the loop starts, which matters because each addFolder rewrites
    // that same file from the folders table.
    for (const QString& folder : folderListBeside())
        addFolder(folder);
    // The files table starts empty here; the user's tags and favourites stay behind in the file
    // set aside.
    m_needsScan = true;
    m_notice = tr("The library's index could not be read; it was kept as %1 and is being rebuilt from its folders.").arg(aside);
    return true;
}

bool LibraryIndex::open()
{
    m_notice.clear();
    m_needsScan = false;
    const QString path = filePath();
    const QFileInfo folder(m_folder);
    // The order matters: mkpath makes the folder before it is tested. An index that is not there
    // yet passes, while a read-only one sends the library to a copy.
    const bool writable = QDir().mkpath(m_folder) && folder.isWritable() && (!QFileInfo::exists(path) || QFileInfo(path).isWritable());
    if (!writable) {
        openInMemory(path);
        return true;
    }
    int version = 0;
    const bool opened = openAt(path);
    if (!opened || isDamaged(&version)) {
        if (!startAfresh(path)) {
            openInMemory(path);
            return true;
        }
        m_keeping = Keeping::OnDisk;
        return true;
    }
    // Comes before the journal mode and the schema, since both write to the file.
    if (version > kSchema) {
        close();
        m_keeping = Keeping::Unusable;
        m_notice = tr("The library's index %1 was written by a newer Brindle: this one cannot use it, and leaves it as it is.")
                       .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Readers go on while one program writes; a write waits for another's.
    exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    // Version 0 is a file openAt has just created, or one whose schema was not finished.
    if (version < kSchema && !makeSchema()) {
        openInMemory(path);
        return true;
    }
    m_keeping = Keeping::OnDisk;
    return true;
}

QStringList LibraryIndex::folders() const
{
    QStringList all;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    if (q.exec(QStringLiteral("SELECT path FROM folders ORDER BY path")))
        while (q.next())
            all << q.value(0).toString();
    return all;
}

bool LibraryIndex::addFolder(const QString& folder)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO folders (path) VALUES (?)"));
    q.addBindValue(folder);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }
    writeFolderList();
    return true;
}

// Matches root exactly, so files stored under another added folder, even one nested in this, keep
// their rows. One transaction covers both deletes, so entries cannot outlive their folder, and the
// list beside the index is rewritten only after the commit.
bool LibraryIndex::removeFolder(const QString& folder)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery entries(db), row(db);
    entries.prepare(QStringLiteral("DELETE FROM files WHERE root = ?"));
    entries.addBindValue(folder);
    row.prepare(QStringLiteral("DELETE FROM folders WHERE path = ?"));
    row.addBindValue(folder);
    // IMMEDIATE takes the write lock at once, so any wait for another program happens here, before
    // a row is touched, rather than midway.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (!entries.exec() || !row.exec()) {
        m_lastError = (entries.lastError().isValid() ? entries : row).lastError().text();
        exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!exec(QStringLiteral("COMMIT")))
        return false;
    writeFolderList();
    return true;
}

std::vector<LibraryEntry> LibraryIndex::entries() const
{
    std::vector<LibraryEntry> all;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT %1 FROM files ORDER BY path").arg(QLatin1String(kColumns))))
        while (q.next())
            all.push_back(entryOf(q));
    return all;
}

std::optional<LibraryEntry> LibraryIndex::entry(const QString& path) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("SELECT %1 FROM files WHERE path = ?").arg(QLatin1String(kColumns)));
    q.addBindValue(path);
    if (q.exec() && q.next())
        return entryOf(q);
    return std::nullopt;
}

// LibraryScan compares these with the files on disk: an equal size and time means no new analysis,
// and paths left over at the end are removed.
QHash<QString, std::pair<qint64, qint64>> LibraryIndex::stamps(const QString& root) const
{
    QHash<QString, std::pair<qint64, qint64>> all;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT path, size, modified FROM files WHERE root = ?"));
    q.addBindValue(root);
    if (q.exec())
        while (q.next())
            all.insert(q.value(0).toString(), {q.value(1).toLongLong(), q.value(2).toLongLong()});
    return all;
}

bool LibraryIndex::store(std::span<const LibraryEntry> analysed)
{
    if (analysed.empty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery q(db);
    // A known path is updated in place, with user_tags and favourite left out, so they survive a
    // new analysis; INSERT OR REPLACE would delete the row and lose them. missing is a literal 0,
    // which leaves 20 placeholders for 21 columns, and the bindings below must follow their order.
    q.prepare(QStringLiteral(
        "INSERT INTO files (path, root, name, size, modified, sha256, rate, bits, channels, length_ms, onset_ms, "
        "cut_mid, cut_low, fit_mid, fit_low, fit_pending, loudness_lufs, file_tags, missing, refused_code, refused_reason) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?) "
        "ON CONFLICT (path) DO UPDATE SET root = excluded.root, name = excluded.name, size = excluded.size, "
        "modified = excluded.modified, sha256 = excluded.sha256, rate = excluded.rate, bits = excluded.bits, "
        "channels = excluded.channels, length_ms = excluded.length_ms, onset_ms = excluded.onset_ms, "
        "cut_mid = excluded.cut_mid, cut_low = excluded.cut_low, fit_mid = excluded.fit_mid, fit_low = excluded.fit_low, "
        "fit_pending = excluded.fit_pending, loudness_lufs = excluded.loudness_lufs, file_tags = excluded.file_tags, "
        "missing = 0, refused_code = excluded.refused_code, refused_reason = excluded.refused_reason"));
    // The statement is prepared once; each exec() resets Qt's bind position, so the next round
    // binds from the first placeholder again.
    for (const LibraryEntry& e : analysed) {
        q.addBindValue(e.path);
        q.addBindValue(e.root);
        q.addBindValue(e.name);
        q.addBindValue(e.size);
        q.addBindValue(e.modifiedMs);
        q.addBindValue(e.sha256.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString::fromLatin1(e.sha256)));
        q.addBindValue(e.rate);
        q.addBindValue(e.bits);
        q.addBindValue(e.channels);
        q.addBindValue(orNull(e.lengthMs));
        q.addBindValue(orNull(e.onsetMs));
        q.addBindValue(orNull(e.matchCut ? std::optional(e.matchCut->mid) : std::nullopt));
        q.addBindValue(orNull(e.matchCut ? std::optional(e.matchCut->low) : std::nullopt));
        q.addBindValue(orNull(e.matchFit ? std::optional(e.matchFit->mid) : std::nullopt));
        q.addBindValue(orNull(e.matchFit ? std::optional(e.matchFit->low) : std::nullopt));
        q.addBindValue(e.fitPending ? 1 : 0);
        q.addBindValue(orNull(e.loudnessLufs));
        q.addBindValue(joinTags(e.fileTags));
        q.addBindValue(e.refusedCode.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(e.refusedCode));
        q.addBindValue(e.refusedReason.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(e.refusedReason));
        if (!q.exec()) {
            m_lastError = q.lastError().text();
            exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return exec(QStringLiteral("COMMIT"));
}

// A path without figures gets NULLs but still loses its pending mark, so a file that cannot be
// fitted is not tried again at each later scan. Callers must therefore leave out fits that were
// cancelled, as LibraryScan::fitted does.
bool LibraryIndex::storeFits(std::span<const std::pair<QString, std::optional<brindle::core::MatchFigures>>> fits)
{
    return execEach(QStringLiteral("UPDATE files SET fit_mid = ?, fit_low = ?, fit_pending = 0 WHERE path = ?"),
                    static_cast<qsizetype>(fits.size()), [&](QSqlQuery& q, qsizetype i) {
                        const auto& [path, figures] = fits[static_cast<std::size_t>(i)];
                        q.addBindValue(orNull(figures ? std::optional(figures->mid) : std::nullopt));
                        q.addBindValue(orNull(figures ? std::optional(figures->low) : std::nullopt));
                        q.addBindValue(path);
                    });
}

bool LibraryIndex::removePaths(const QStringList& paths)
{
    return execEach(QStringLiteral("DELETE FROM files WHERE path = ?"), paths.size(),
                    [&](QSqlQuery& q, qsizetype i) { q.addBindValue(paths[i]); });
}

// `bind` has to add one value per placeholder in `sql`, in their order.
bool LibraryIndex::execEach(const QString& sql, qsizetype count, const std::function<void(QSqlQuery&, qsizetype)>& bind)
{
    if (count == 0)
        return true;
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(sql);
    for (qsizetype i = 0; i < count; ++i) {
        bind(q, i);
        if (!q.exec()) {
            m_lastError = q.lastError().text();
            exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return exec(QStringLiteral("COMMIT"));
}

bool LibraryIndex::setMissing(const QString& root, bool missing)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // The last condition limits the update to rows whose mark differs. A scan calls this for each
    // added folder, so usually no row is rewritten, and that still counts as success.
    q.prepare(QStringLiteral("UPDATE files SET missing = ? WHERE root = ? AND missing != ?"));
    q.addBindValue(missing ? 1 : 0);
    q.addBindValue(root);
    q.addBindValue(missing ? 1 : 0);
    if (q.exec())
        return true;
    m_lastError = q.lastError().text();
    return false;
}

bool LibraryIndex::setUserTags(const QString& path, const QStringList& tags)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("UPDATE files SET user_tags = ? WHERE path = ?"));
    q.addBindValue(joinTags(tags));
    q.addBindValue(path);
    // path is the primary key, so one row matches or none, and none gives false. SQLite counts
    // matched rows, so setting the same tags again still succeeds.
    if (q.exec() && q.numRowsAffected() == 1)
        return true;
    m_lastError = q.lastError().text();
    return false;
}

bool LibraryIndex::setFavourite(const QString& path, bool favourite)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("UPDATE files SET favourite = ? WHERE path = ?"));
    q.addBindValue(favourite ? 1 : 0);
    q.addBindValue(path);
    if (q.exec() && q.numRowsAffected() == 1)
        return true;
    m_lastError = q.lastError().text();
    return false;
}

void LibraryIndex::writeFolderList() const
{
    if (m_keeping == Keeping::InMemory)
        return;
    // Best effort: the index itself holds the folders; the list only rebuilds a damaged one.
    writeWholeFile(QDir(m_folder).filePath(kFolderListName), folders().join(u'\n').toUtf8() + '\n');
}

QStringList LibraryIndex::folderListBeside() const
{
    QFile list(QDir(m_folder).filePath(kFolderListName));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 1 MiB. Skipping empty parts drops the piece after the closing line break, so a
    // list written with no folders comes back empty.
    return QString::fromUtf8(list.read(1024 * 1024)).split(u'\n', Qt::SkipEmptyParts);
}
