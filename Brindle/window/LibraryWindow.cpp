/*
 * Runs the library window: it shows the indexed files, scans their folders, plays a file by ear
 * and asks for one to be loaded. The index is the stored state; a scan writes to it and reports
 * entries, which go to the model and through the proxy to the table. Edits travel the other way,
 * from the model's signals into the index. Folder changes are gathered by a timer into one scan,
 * or noted for later while a scan runs. If the index does not open, no scan object exists, and the
 * methods that need one check for it or for m_usable.
 */
#include "LibraryWindow.h"

#include "LibraryModel.h"
#include "LibrarySlots.h"

#include "Audition.h"
#include "Listening.h"
#include "Phrases.h"
#include "Player.h"
#include "PreparedFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <chrono>

namespace {

// A burst of changes in a folder is over once it has been quiet this long.
constexpr std::chrono::milliseconds kRescanDelay{800};

} // namespace

// The index is built from the member because the parameter has been moved from by then, so
// m_dataFolder must be declared before m_index. Widgets and connections come first; the index is
// opened near the end, when the status line can already show its notice.
LibraryWindow::LibraryWindow(QString dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_dataFolder(std::move(dataFolder)), m_index(m_dataFolder)
{
    setWindowTitle(tr("Library"));
    m_model = new LibraryModel(this);
    m_proxy = new LibraryProxy(this);
    m_proxy->setSourceModel(m_model);

    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search names, folders and tags"));
    m_search->setClearButtonEnabled(true);
    m_favourites = new QCheckBox(tr("&Favourites only"), this);
    m_refused = new QCheckBox(tr("&Refused"), this);
    m_refused->setToolTip(tr("Only the files that cannot be loaded, with the reason"));
    auto* filters = new QHBoxLayout;
    filters->addWidget(m_search, 1);
    filters->addWidget(m_favourites);
    filters->addWidget(m_refused);

    m_table = new QTableView(this);
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(LibraryModel::Name, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts with the edit key or a click on a selected cell, which leaves the double
    // click free to request a load.
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_table->setDragEnabled(true);
    m_table->setDragDropMode(QAbstractItemView::DragOnly);
    m_table->verticalHeader()->hide();
    // One line per file: long folder paths lose their middle, not their end.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    // Fixed row heights: the view need not measure 10,000 rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(LibraryModel::Favourite, 32);
    m_table->setColumnWidth(LibraryModel::Name, 200);
    m_table->setColumnWidth(LibraryModel::Folder, 200);
    m_table->setColumnWidth(LibraryModel::Format, 160);
    m_table->installEventFilter(this);

    m_add = new QPushButton(tr("&Add folder…"), this);
    m_remove = new QPushButton(tr("Re&move folder…"), this);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(true);
    m_progress->hide();
    m_stop = new QPushButton(tr("S&top"), this);
    m_stop->hide();
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_stop);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    resize(1100, 600);

    // Single shot, so a burst ends in one scan; rescanSoon restarts it with each change.
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(kRescanDelay);

    connect(m_search, &QLineEdit::textChanged, this, &LibraryWindow::applyFilter);
    connect(m_favourites, &QCheckBox::toggled, this, &LibraryWindow::applyFilter);
    connect(m_refused, &QCheckBox::toggled, this, &LibraryWindow::applyFilter);
    connect(m_add, &QPushButton::clicked, this, &LibraryWindow::chooseFolder);
    connect(m_remove, &QPushButton::clicked, this, &LibraryWindow::chooseFolderToRemove);
    // Double clicks in the tag and star columns belong to editing those cells and must not load
    // the file.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() != LibraryModel::Tags && index.column() != LibraryModel::Favourite)
            emit loadRequested(index.data(LibraryModel::kPathRole).toString());
    });
    // The model has already taken the edit when this arrives; here it is written to the index, and
    // a failure goes to the status line.
    connect(m_model, &LibraryModel::userTagsEdited, this, [this](const QString& path, const QStringList& tags) {
        if (!m_index.setUserTags(path, tags))
            say(tr("The tags could not be kept: %1").arg(m_index.lastError()));
    });
    connect(m_model, &LibraryModel::favouriteEdited, this, [this](const QString& path, bool favourite) {
        if (!m_index.setFavourite(path, favourite))
            say(tr("The star could not be kept: %1").arg(m_index.lastError()));
    });
    connect(this, &LibraryWindow::auditionRequested, this, &LibraryWindow::audition);
    // The selection model belongs to the model set on the table, so this has to come after
    // setModel; setting another model later would need a new connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &LibraryWindow::currentChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LibraryWindow::rescanSoon);
    // A scan may have been started by other means during the delay, so its state is asked again
    // when the timer fires.
    connect(&m_rescanTimer, &QTimer::timeout, this, [this] {
        if (m_scan && !m_scan->running())
            m_scan->start();
    });

    // From here the window works in one of two states: without an index it returns early with the
    // folder buttons off and m_scan null, and otherwise m_scan stays set.
    m_usable = m_index.open();
    if (!m_usable) {
        m_add->setEnabled(false);
        m_remove->setEnabled(false);
        say(m_index.notice());
        return;
    }
    m_scan = std::make_unique<LibraryScan>(m_index);
    connect(m_stop, &QPushButton::clicked, m_scan.get(), &LibraryScan::stop);
    connect(m_scan.get(), &LibraryScan::progress, this, &LibraryWindow::showProgress);
    connect(m_scan.get(), &LibraryScan::entriesStored, m_model, &LibraryModel::updateEntries);
    connect(m_scan.get(), &LibraryScan::entriesRemoved, m_model, &LibraryModel::removeEntries);
    // A missing folder alters entries that the scan does not send one by one, so they are all read
    // again from the index.
    connect(m_scan.get(), &LibraryScan::rootsMissing, this, [this] { m_model->setEntries(m_index.entries()); });
    connect(m_scan.get(), &LibraryScan::finished, this, &LibraryWindow::scanFinished);
    m_model->setEntries(m_index.entries());
    refreshSlots();
    say(m_index.notice());
}

LibraryWindow::~LibraryWindow() = default;  // the player stops with it

void LibraryWindow::say(const QString& text)
{
    m_status->setText(text);
}

// Shows the window and starts a scan, which also picks up changes made while it was hidden, when
// rescanSoon ignores them.
void LibraryWindow::open()
{
    show();
    raise();
    activateWindow();
    m_table->setFocus();
    // The keys act on the current row, so the first one is made current if there is none.
    if (m_proxy->rowCount() > 0 && !m_table->currentIndex().isValid())
        m_table->setCurrentIndex(m_proxy->index(0, LibraryModel::Name));
    if (m_scan && !m_scan->running())
        m_scan->start();
    watchFolders();
}

// Sets the function that tells which slots hold which samples. It is called on every refresh, so
// whatever it refers to must outlive its use here.
void LibraryWindow::setHolders(Holders holders)
{
    m_holders = std::move(holders);
    refreshSlots();
}

void LibraryWindow::refreshSlots()
{
    // Without such a function, the answer is worked out from the data folder.
    m_model->setHolders(m_holders ? m_holders() : slotsHoldingSamples(m_dataFolder));
}

void LibraryWindow::changeEvent(QEvent* event)
{
    // Back from the main window, where a slot may have been loaded.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshSlots();
    QWidget::changeEvent(event);
}

// The path is read through the proxy's index, so it is the right file however the table is sorted
// or filtered.
QString LibraryWindow::selectedPath() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.data(LibraryModel::kPathRole).toString() : QString();
}

// Returning true keeps the key from the table, which has its own handling of Space and Return.
// With no current row the keys pass through.
bool LibraryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The tag editor has the keys while it is open; these are the table's.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString path = selectedPath();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !path.isEmpty()) {
            emit loadRequested(path);
            return true;
        }
        if (key->key() == Qt::Key_Space && !path.isEmpty()) {
            emit auditionRequested(path);
            return true;
        }
        // Ctrl+D stars the file (or takes the star away), as browsers bookmark.
        if (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier && !path.isEmpty()) {
            // The star may be toggled from any column, so the sibling cell in the star column is
            // looked up first. The change goes through the proxy to LibraryModel::setData, and so
            // reaches the index as a click would.
            const QModelIndex star = m_table->currentIndex().siblingAtColumn(LibraryModel::Favourite);
            const bool on = star.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
            m_table->model()->setData(star, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A switch as well as a start: asked for the file now playing, it stops; asked for another, it
// changes over. With A playing, a request for B replaces it, and a second request for B ends the
// sound.
void LibraryWindow::audition(const QString& path)
{
    namespace core = brindle::core;
    if (m_player && m_player->isPlaying() && path == m_playing) {
        m_player->stop();
        m_playing.clear();
        return;
    }
    const PreparedFile file = prepareFile(UploadKind::IR, path);
    const auto points = file.usable() ? pointsToSend(file, false, core::LevelMode::AsIs, false) : std::nullopt;
    // Leaves before the player is touched, so a file that cannot be played does not interrupt the
    // one being heard.
    if (!points) {
        say(tr("%1 cannot be played: %2").arg(QFileInfo(path).fileName(), file.error));
        return;
    }
    // As the unit plays it: the Drive phrase through the 512 points, at the listening loudness.
    const core::Heard heard = core::heardThrough(core::phrase(core::Phrase::Drive), core::pointsAsIr(*points), true);
    // The samples are put in a shared buffer, so they do not depend on this function's local
    // variables while they play.
    auto sound = std::make_shared<const std::vector<float>>(heard.samples);
    // Made at the first audition, so a window used without sound has no player. Its signals are
    // connected once, here, and clear m_playing when the sound ends or fails.
    if (!m_player) {
        m_player = std::make_unique<core::Player>();
        connect(m_player.get(), &core::Player::stopped, this, [this] { m_playing.clear(); });
        connect(m_player.get(), &core::Player::failed, this, [this](const QString& reason) {
            m_playing.clear();
            say(tr("No sound output: %1.").arg(reason));
        });
    }
    // A player already running is switched over instead of being started again.
    const bool started = m_player->isPlaying() ? m_player->switchTo(sound) : m_player->play(sound, true);
    if (!started) {
        m_playing.clear();
        say(tr("No sound output: %1.").arg(m_player->unavailableReason()));
        return;
    }
    // Set after the start has succeeded, because the toggle at the top and currentChanged both
    // compare against it.
    m_playing = path;
    say(tr("Playing %1 (Space stops)").arg(QFileInfo(path).fileName()));
}

void LibraryWindow::currentChanged()
{
    // Walking the list by ear: the file under the cursor takes over.
    const QString path = selectedPath();
    // Does nothing while silent, so moving through the list does not start sound. The test against
    // m_playing matters because audition would stop a file asked for twice.
    if (m_player && m_player->isPlaying() && !path.isEmpty() && path != m_playing)
        audition(path);
}

// Builds the whole filter from the three controls each time, so no control needs to know the
// others' state.
void LibraryWindow::applyFilter()
{
    LibraryFilter filter;
    filter.search = m_search->text();
    filter.favouritesOnly = m_favourites->isChecked();
    filter.refusedOnly = m_refused->isChecked();
    m_proxy->setFilter(filter);
}

void LibraryWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add a folder of IR files"));
    if (!folder.isEmpty())
        addFolder(folder);
}

// The canonical path resolves links and dots, so a folder reached in two ways has one spelling. It
// is empty if the folder does not exist, and then nothing is added.
void LibraryWindow::addFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || !m_usable)
        return;
    if (!m_index.addFolder(canonical)) {
        say(tr("The folder could not be added: %1").arg(m_index.lastError()));
        return;
    }
    watchFolders();
    // A running scan may have started without this folder, so another is noted to follow it.
    // m_usable, checked above, means m_scan is set.
    if (m_scan->running())
        m_rescanAfter = true;
    else
        m_scan->start();
}

// Reached from a button that is disabled without an index, which is why m_scan is used unchecked.
void LibraryWindow::chooseFolderToRemove()
{
    const QStringList folders = m_index.folders();
    if (folders.isEmpty()) {
        say(tr("No folder has been added yet."));
        return;
    }
    bool chosen = false;
    const QString folder = QInputDialog::getItem(this, tr("Remove a folder"), tr("Folder to take out of the library (its files stay on the disk):"),
                                                 folders, 0, false, &chosen);
    // The flag decides, not the text: on cancel getItem still returns the preselected folder.
    if (!chosen)
        return;
    // A scan in progress is told to stop first, as it may be working on the folder about to go.
    if (m_scan->running())
        m_scan->stop();
    if (!m_index.removeFolder(folder)) {
        say(tr("The folder could not be removed: %1").arg(m_index.lastError()));
        return;
    }
    // Removing a folder can take many entries with it, so the table is filled anew; the watched
    // folders are then worked out from what is left.
    m_model->setEntries(m_index.entries());
    watchFolders();
    say(tr("%1 was taken out of the library.").arg(QDir::toNativeSeparators(folder)));
}

void LibraryWindow::showProgress(LibraryScan::Phase phase, int done, int total)
{
    m_progress->show();
    m_stop->show();
    m_progress->setRange(0, total);  // 0 of 0: busy while the walk runs
    m_progress->setValue(done);
    // In the formats, %v and %m are filled by the progress bar with its value and maximum, so
    // translations must keep them.
    switch (phase) {
    case LibraryScan::Phase::Walking: m_progress->setFormat(tr("Looking for WAV files…")); break;
    case LibraryScan::Phase::Analysing: m_progress->setFormat(tr("Analysing %v of %m files")); break;
    case LibraryScan::Phase::Fitting: m_progress->setFormat(tr("Working out the fit: %v of %m files")); break;
    }
}

// Collects what the user should know, one line each; the plain file count appears when there is
// nothing else to say.
void LibraryWindow::scanFinished(const LibraryScan::Summary& summary)
{
    m_progress->hide();
    m_stop->hide();
    QStringList said;
    if (!m_index.notice().isEmpty())
        said << m_index.notice();
    if (summary.stopped)
        said << tr("Stopped: the files not analysed yet are looked at by the next scan.");
    for (const QString& root : summary.goneRoots)
        said << tr("%1 is not there: its files stay, marked missing, until it comes back or is removed.").arg(QDir::toNativeSeparators(root));
    if (!summary.failure.isEmpty())
        said << tr("The library's index could not be written: %1").arg(summary.failure);
    if (said.isEmpty())
        said << tr("%n file(s) in the library.", nullptr, m_model->rowCount());
    say(said.join(u'\n'));
    // Resets of the model during a scan drop the current row, and a first scan fills an empty
    // table, so the keys are given a row again.
    if (m_table->currentIndex().isValid() == false && m_proxy->rowCount() > 0)
        m_table->setCurrentIndex(m_proxy->index(0, LibraryModel::Name));
    // A stopped scan is not followed by another at once, which would undo the user's Stop.
    if (m_rescanAfter && !summary.stopped) {
        // Cleared before the start, so that a change arriving during the new scan can set it
        // again.
        m_rescanAfter = false;
        m_scan->start();
    }
}

// Replaces the whole watch list. QFileSystemWatcher does not look into subfolders, so the folder
// of each entry is watched besides the added ones.
void LibraryWindow::watchFolders()
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    QStringList folders = m_index.folders();
    // Goes over the model and not the proxy, so files hidden by the filter have their folders
    // watched too.
    for (int row = 0; row < m_model->rowCount(); ++row)
        folders << m_model->entry(row).folder();
    folders.removeDuplicates();
    // Folders that are not there, such as those of entries marked missing, cannot be watched and
    // are left out.
    folders.removeIf([](const QString& f) { return !QFileInfo(f).isDir(); });
    if (!folders.isEmpty())
        m_watcher.addPaths(folders);
}

// Each change restarts the delay: changes at 0, 300 and 600 ms lead to one scan at about 1400 ms.
// While a scan runs, the change is noted and scanFinished acts on it.
void LibraryWindow::rescanSoon()
{
    if (!isVisible() || !m_scan)
        return;
    if (m_scan->running())
        m_rescanAfter = true;
    else
        m_rescanTimer.start();
}
