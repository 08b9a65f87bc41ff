#include "LibraryScan.h"

#include "LibraryAnalysis.h"
#include "LibraryIndex.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtConcurrent>

#include <utility>

namespace {

// Results go into the index in batches: one short write per batch, so
// another program using the index waits little.
constexpr std::size_t kStoreBatch = 256;

struct Walker {
    const std::atomic<bool>* cancel;
    QSet<QString> seenFolders;
    QSet<QString> seenFiles;
    LibraryWalk result;

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }

    void walk(const QString& folder, const QString& root)
    {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || seenFolders.contains(canonical))
            return;  // gone meanwhile, or a link back to a folder walked already
        seenFolders.insert(canonical);
        const QFileInfoList found = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                               QDir::Name);
        for (const QFileInfo& info : found) {
            if (cancelled())
                return;
            if (info.isDir()) {
                walk(info.filePath(), root);
                continue;
            }
            if (!info.fileName().endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
                continue;
            const QString path = info.canonicalFilePath();
            if (path.isEmpty() || seenFiles.contains(path))
                continue;  // a dangling link, or a file reached before
            seenFiles.insert(path);
            const QFileInfo target(path);
            result.files.push_back({path, root, target.size(), target.lastModified().toMSecsSinceEpoch()});
        }
    }
};

// Runs `work` over `items` on `pool`'s threads, each thread taking the next
// item until none is left or `cancel` turns true. Every result goes to the
// receiver's thread through a queued call of `take`, as soon as it is made,
// so no result waits in a worker; `done` follows the last one.
template <typename Item, typename Work, typename Take, typename Done>
void runOnPool(QThreadPool& pool, const std::shared_ptr<std::atomic<bool>>& cancel, QList<Item> items, QObject* receiver,
               Work work, Take take, Done done)
{
    struct Shared {
        QList<Item> items;
        std::atomic<qsizetype> next{0};   // the next item to take
        std::atomic<int> running{0};      // workers not finished yet
    };
    auto shared = std::make_shared<Shared>();
    shared->items = std::move(items);
    const int workers = static_cast<int>(std::clamp<qsizetype>(shared->items.size(), 1, pool.maxThreadCount()));
    shared->running = workers;
    for (int w = 0; w < workers; ++w)
        pool.start([=] {
            for (qsizetype i = 0; !cancel->load() && (i = shared->next++) < shared->items.size();) {
                // Read through a const view: QList's non-const [] would detach the
                // list (still shared with the caller's copy) under the other workers.
                auto result = work(std::as_const(shared->items)[i]);
                QMetaObject::invokeMethod(receiver, [take, result = std::move(result)]() mutable { take(std::move(result)); },
                                          Qt::QueuedConnection);
            }
            // Each worker's results were posted before it counts itself out, so `done` comes last.
            if (--shared->running == 0)
                QMetaObject::invokeMethod(receiver, done, Qt::QueuedConnection);
        });
}

} // namespace

LibraryWalk walkLibraryFolders(const QStringList& roots, const std::atomic<bool>* cancel)
{
    Walker walker{cancel, {}, {}, {}};
    for (const QString& root : roots) {
        if (!QFileInfo(root).isDir()) {
            walker.result.goneRoots << root;
            continue;
        }
        walker.walk(root, root);
    }
    return std::move(walker.result);
}

LibraryScan::LibraryScan(LibraryIndex& index, QObject* parent) : QObject(parent), m_index(index)
{
    qRegisterMetaType<LibraryScan::Summary>();
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
    connect(&m_walk, &QFutureWatcher<LibraryWalk>::finished, this, &LibraryScan::walked);
}

LibraryScan::~LibraryScan()
{
    // The workers finish the file in hand and take no other; what they
    // post to this object is dropped with it.
    if (m_cancel)
        m_cancel->store(true);
    m_walk.cancel();
    m_walk.waitForFinished();
    m_pool.waitForDone();
}

void LibraryScan::start(bool withFits)
{
    if (m_running)
        return;
    m_running = true;
    m_withFits = withFits;
    m_summary = {};
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    emit progress(Phase::Walking, 0, 0);
    const QStringList roots = m_index.folders();
    const auto cancel = m_cancel;
    m_walk.setFuture(QtConcurrent::run(&m_pool, [roots, cancel] { return walkLibraryFolders(roots, cancel.get()); }));
}

void LibraryScan::stop()
{
    if (!m_running)
        return;
    m_cancel->store(true);
    m_summary.stopped = true;
    m_walk.cancel();
}

void LibraryScan::noteFailure()
{
    if (m_summary.failure.isEmpty())
        m_summary.failure = m_index.lastError();
}

void LibraryScan::walked()
{
    if (m_summary.stopped) {
        finish();
        return;
    }
    const LibraryWalk walk = m_walk.result();
    m_summary.found = static_cast<int>(walk.files.size());
    m_summary.goneRoots = walk.goneRoots;

    // A folder that is gone keeps its entries, marked; one that came back is unmarked.
    QStringList back;
    for (const QString& root : m_index.folders()) {
        const bool gone = walk.goneRoots.contains(root);
        if (!m_index.setMissing(root, gone))
            noteFailure();
        if (!gone)
            back << root;
    }
    if (!walk.goneRoots.isEmpty())
        emit rootsMissing(walk.goneRoots, true);
    if (!back.isEmpty())
        emit rootsMissing(back, false);

    // What changed since the last scan, folder by folder.
    QHash<QString, std::pair<qint64, qint64>> known;
    for (const QString& root : back)
        known.insert(m_index.stamps(root));
    QList<FoundFile> changed;
    for (const FoundFile& file : walk.files) {
        const auto at = known.constFind(file.path);
        if (at == known.constEnd() || at->first != file.size || at->second != file.modifiedMs)
            changed << file;
        if (at != known.constEnd())
            known.erase(at);
    }
    // What is left was not found again: its file is gone.
    const QStringList gone = known.keys();
    if (!m_index.removePaths(gone))
        noteFailure();
    m_summary.removed = static_cast<int>(gone.size());
    if (!gone.isEmpty())
        emit entriesRemoved(gone);

    m_done = 0;
    m_total = static_cast<int>(changed.size());
    emit progress(Phase::Analysing, 0, m_total);
    runOnPool(m_pool, m_cancel, changed, this, [](const FoundFile& file) { return analyseLibraryFile(file.path, file.root); },
              [this](LibraryEntry entry) { analysed(std::move(entry)); }, [this] { analysesDone(); });
}

void LibraryScan::analysed(LibraryEntry entry)
{
    m_pendingEntries.push_back(std::move(entry));
    ++m_done;
    if (m_pendingEntries.size() >= kStoreBatch)
        flushEntries();
    emit progress(Phase::Analysing, m_done, m_total);
}

void LibraryScan::flushEntries()
{
    if (m_pendingEntries.empty())
        return;
    if (!m_index.store(m_pendingEntries))
        noteFailure();
    m_summary.analysed += static_cast<int>(m_pendingEntries.size());
    emit entriesStored(QList<LibraryEntry>(m_pendingEntries.begin(), m_pendingEntries.end()));
    m_pendingEntries.clear();
}

void LibraryScan::analysesDone()
{
    flushEntries();
    if (m_summary.stopped || !m_withFits) {
        finish();
        return;
    }
    startFits();
}

void LibraryScan::startFits()
{
    QStringList pending;
    for (const LibraryEntry& entry : m_index.entries())
        if (entry.fitPending && !entry.missing)
            pending << entry.path;
    m_done = 0;
    m_total = static_cast<int>(pending.size());
    emit progress(Phase::Fitting, 0, m_total);
    const auto cancel = m_cancel;
    runOnPool(m_pool, m_cancel, pending, this,
              [cancel](const QString& path) { return FitResult(path, fitFigures(path, cancel.get())); },
              [this](FitResult result) { fitted(std::move(result)); }, [this] { fitsDone(); });
}

void LibraryScan::fitted(FitResult result)
{
    // A fit cut short by Stop is not a result: the file stays pending.
    if (!m_cancel->load())
        m_pendingFits.push_back(std::move(result));
    ++m_done;
    if (m_pendingFits.size() >= kStoreBatch)
        flushFits();
    emit progress(Phase::Fitting, m_done, m_total);
}

void LibraryScan::flushFits()
{
    if (m_pendingFits.empty())
        return;
    if (!m_index.storeFits(m_pendingFits))
        noteFailure();
    m_summary.fitted += static_cast<int>(m_pendingFits.size());
    QList<LibraryEntry> changed;
    for (const auto& [path, figures] : m_pendingFits)
        if (auto entry = m_index.entry(path))
            changed << *entry;
    m_pendingFits.clear();
    emit entriesStored(changed);
}

void LibraryScan::fitsDone()
{
    flushFits();
    finish();
}

void LibraryScan::finish()
{
    m_running = false;
    emit finished(m_summary);
}
