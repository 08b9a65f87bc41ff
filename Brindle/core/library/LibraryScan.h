// A scan of the library's folders: walks them (recursively, following links,
// each file and folder once by its canonical path), drops the entries of
// files that are gone, marks those of a folder that is itself gone as
// missing, and analyses the files that are new or whose size or time
// changed, on every core. The fit figures, which take longest, are worked
// out after all the rest is stored.
//
// Thread rule: made, started and stopped on the main thread, whose index it
// writes; the walk and the analyses run on a thread pool of its own (one
// thread per core) and hand each result back through a queued call to the
// main thread, which keeps none longer than one batch.
#pragma once

#include "LibraryEntry.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class LibraryIndex;

// A file the walk found.
struct FoundFile {
    QString path;  // canonical
    QString root;  // the added folder it was found under
    qint64 size = 0;
    qint64 modifiedMs = 0;
};

// What a walk of the added folders found.
struct LibraryWalk {
    std::vector<FoundFile> files;
    QStringList goneRoots;  // added folders that are not there
};

// Walks `roots` for WAV files (by name, any case). A file reached through
// two paths is found once, under the first root that reaches it; a link
// back to a folder already walked is not followed again. Stops early when
// `cancel` turns true.
LibraryWalk walkLibraryFolders(const QStringList& roots, const std::atomic<bool>* cancel = nullptr);

class LibraryScan : public QObject {
    Q_OBJECT

public:
    enum class Phase { Walking, Analysing, Fitting };

    struct Summary {
        int found = 0;        // files in the folders that are there
        int analysed = 0;     // new or changed files analysed
        int removed = 0;      // entries of files that are gone
        int fitted = 0;       // fit figures worked out
        QStringList goneRoots;
        bool stopped = false;
        QString failure;      // why the index refused a write; empty when all went in
    };

    explicit LibraryScan(LibraryIndex& index, QObject* parent = nullptr);
    ~LibraryScan() override;

    // Scans every added folder. `withFits` false leaves the fit figures
    // pending. Does nothing while a scan runs.
    void start(bool withFits = true);
    // Stops launching analyses; what is done is kept. finished() follows.
    void stop();
    bool running() const { return m_running; }

signals:
    // `done` of `total` in `phase` (total 0 while the walk runs).
    void progress(LibraryScan::Phase phase, int done, int total);
    // Entries stored (new or changed), fits worked out included.
    void entriesStored(const QList<LibraryEntry>& entries);
    // Entries dropped because their files are gone, by path.
    void entriesRemoved(const QStringList& paths);
    // Every entry of these added folders is now missing (or back).
    void rootsMissing(const QStringList& roots, bool missing);
    void finished(const LibraryScan::Summary& summary);

private:
    using FitResult = std::pair<QString, std::optional<brindle::core::MatchFigures>>;
    void walked();
    void analysed(LibraryEntry entry);
    void analysesDone();
    void startFits();
    void fitted(FitResult result);
    void fitsDone();
    void flushEntries();
    void flushFits();
    void finish();
    void noteFailure();

    LibraryIndex& m_index;
    bool m_running = false;
    bool m_withFits = true;
    // Read by the workers, written by the main thread.
    std::shared_ptr<std::atomic<bool>> m_cancel;
    Summary m_summary;
    QThreadPool m_pool;  // waited for when this object goes
    QFutureWatcher<LibraryWalk> m_walk;
    std::vector<LibraryEntry> m_pendingEntries;  // analysed, not stored yet
    std::vector<FitResult> m_pendingFits;
    int m_done = 0;
    int m_total = 0;
};

Q_DECLARE_METATYPE(LibraryScan::Summary)
