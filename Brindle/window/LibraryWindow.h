// The library window: every IR file in the added folders, searchable as
// one types, sortable by any column, filtered to favourites or to the
// refused files; tags edited in place and a star per file. Enter (or a drag
// onto a slot row of the main window) loads the selected file through the
// main window's usual path; Space plays the Drive phrase through the 512
// points it would give the unit, and while it plays, moving to another row
// plays that one instead (Space again stops). A scan runs
// whenever the window opens and whenever an added folder changes while it
// is open, with a progress bar and Stop.
//
// Threads: main thread only (the scan hands its results to it).
#pragma once

#include "LibraryIndex.h"
#include "LibraryScan.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace brindle::core { class Player; }
class LibraryModel;
class LibraryProxy;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

class LibraryWindow : public QWidget {
    Q_OBJECT
public:
    // The index in `dataFolder` (empty: the user's data folder).
    explicit LibraryWindow(QString dataFolder = {}, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // Shows the window with what the index holds, then scans.
    void open();
    // Where "in slot" comes from: the record of the unit the main window
    // holds (by default every unit's record in the data folder).
    using Holders = std::function<QHash<QByteArray, QList<int>>()>;
    void setHolders(Holders holders);
    // Reads again which slots hold which samples (after a load).
    void refreshSlots();

    QTableView* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    LibraryModel* model() const { return m_model; }
    LibraryProxy* proxy() const { return m_proxy; }
    LibraryScan* scan() const { return m_scan.get(); }
    QCheckBox* favouritesOnly() const { return m_favourites; }
    QCheckBox* refusedOnly() const { return m_refused; }
    // Adds a folder as "Add folder…" does once one is chosen.
    void addFolder(const QString& folder);
    // The path of the selected row; empty when none.
    QString selectedPath() const;
    // A sentence in the window's status line (why a load did not start).
    void showStatus(const QString& text) { say(text); }

signals:
    // Enter on a row, or a double-click: load it into the selected IR slot.
    void loadRequested(const QString& path);
    // Space on a row: play it as the unit would (the window plays it itself).
    void auditionRequested(const QString& path);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void chooseFolder();
    void chooseFolderToRemove();
    void applyFilter();
    void scanFinished(const LibraryScan::Summary& summary);
    void showProgress(LibraryScan::Phase phase, int done, int total);
    void watchFolders();
    void rescanSoon();
    void say(const QString& text);
    // Plays (or switches to) the file at `path`; Space on the file playing stops it.
    void audition(const QString& path);
    void currentChanged();

    QString m_dataFolder;
    Holders m_holders;
    LibraryIndex m_index;
    bool m_usable = false;
    std::unique_ptr<LibraryScan> m_scan;
    LibraryModel* m_model = nullptr;
    LibraryProxy* m_proxy = nullptr;
    QTableView* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QCheckBox* m_favourites = nullptr;
    QCheckBox* m_refused = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_stop = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    std::unique_ptr<brindle::core::Player> m_player;  // made on the first Space
    QString m_playing;  // the file heard now; empty when nothing plays
    QFileSystemWatcher m_watcher;
    // Changes in a folder come in bursts (a pack unzipped): one rescan after them.
    QTimer m_rescanTimer;
    bool m_rescanAfter = false;  // a change came while a scan ran
};
