#include "BrindleAppDelegate.h"

#include "CommandReport.h"
#include "HandedCommands.h"
#include "ImportActions.h"
#include "LibrarySlots.h"
#include "LibraryWindow.h"
#include "MainWindow.h"
#include "QZHidClass.h"
#include "QuitControl.h"
#include "ProcessExit.h"
#include "SetupHandOver.h"
#include "RowActions.h"
#include "SetupActions.h"
#include "SetupReport.h"
#include "SlotTableModel.h"
#include "UnitAlerts.h"
#include "UploadNews.h"

#include <QMainWindow>

// The pieces are made before the window is wired up, since setting it up
// adds their menus and actions; the session's news is wired last, in the
// order each piece expects to hear it.
BrindleAppDelegate::BrindleAppDelegate(QObject* parent)
    : QObject(parent),
      m_view(std::make_unique<MainWindow>(*this)),
      m_alerts(std::make_unique<UnitAlerts>(*this)),
      m_quit(std::make_unique<QuitControl>(*this)),
      m_setups(std::make_unique<SetupActions>(*this)),
      m_rows(std::make_unique<RowActions>(*this)),
      m_imports(std::make_unique<ImportActions>(*this)),
      m_news(std::make_unique<UploadNews>(*this))
{
    m_view->setUp();

    UnitAlerts* alerts = m_alerts.get();
    UploadNews* news = m_news.get();
    connect(&m_session, &UnitSession::unitMissing, alerts, &UnitAlerts::unitMissing);
    connect(&m_session, &UnitSession::unitInUse, alerts, &UnitAlerts::unitInUse);
    connect(&m_session, &UnitSession::unitNotOpenable, alerts, &UnitAlerts::unitNotOpenable);
    connect(&m_session, &UnitSession::loadingStarted, alerts, &UnitAlerts::showLoadingWindow);
    connect(&m_session, &UnitSession::progressChanged, alerts, &UnitAlerts::progressChanged);
    connect(&m_session, &UnitSession::ready, alerts, &UnitAlerts::startupFinished);
    connect(&m_session, &UnitSession::unitRemoved, alerts, &UnitAlerts::unitRemoved);
    connect(&m_session, &UnitSession::labelsChanged, this, [this](UploadKind kind) {
        model(kind)->reloadData();
        // A slot that now holds a file (or no longer does) shows in the library's "in slot".
        if (m_library && kind == UploadKind::IR)
            m_library->refreshSlots();
    });
    connect(&m_session, &UnitSession::uploadProgress, news, &UploadNews::uploadProgress);
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        UploadBatch* each = &m_work.batch(kind);
        connect(each, &UploadBatch::itemLoaded, news, [news, kind](int slot, const QString&, int position, int count) {
            news->itemLoaded(kind, slot, position, count);
        });
        connect(each, &UploadBatch::stopped, news, [news, kind](int slot, const QString&, int notSent) { news->uploadStopped(kind, slot, notSent); });
        connect(each, &UploadBatch::ended, news, [news, kind](const UploadBatch::Outcome& outcome) { news->batchEnded(kind, outcome); });
        connect(each, &UploadBatch::halted, news, [news, kind, each](const QList<UploadBatch::NotSent>& notSent) {
            news->batchHalted(kind, each->count() - static_cast<int>(notSent.size()), notSent);
        });
    }
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        for (const UploadBatch* each : {static_cast<const UploadBatch*>(&batch(kind)), &m_work.run().batch(kind)})
            connect(each, &UploadBatch::cutOff, alerts, [alerts, kind](int slot, const QList<UploadBatch::NotSent>& notSent) {
                alerts->batchCutOff(kind, slot, notSent);
            });
    }
    // A quit that waits for the slot being loaded goes ahead once it ends.
    QuitControl* quit = m_quit.get();
    connect(&m_session, &UnitSession::uploadFinished, quit, [quit] { quit->uploadEnded(); });
    connect(&m_session, &UnitSession::uploadStalled, quit, [quit] { quit->uploadEnded(); });
    connect(&m_session, &UnitSession::clearingsChecked, m_rows.get(), &RowActions::clearingsChecked);
    connect(&m_session, &UnitSession::namesArrived, news, &UploadNews::namesArrived);
    connect(&m_session, &UnitSession::recordNotice, alerts, &UnitAlerts::recordNotice);
    // Said after the news of the change it concerns ("Slot 28 loaded"), which would hide it.
    connect(&m_session, &UnitSession::recordNotWritten, this, [this](UploadKind kind, int, const QString& sentence) {
        setStatus(kind, sentence, true);
    }, Qt::QueuedConnection);
    // A read-back releases the kind a stall held.
    connect(&m_session, &UnitSession::namesReadBack, this, &BrindleAppDelegate::updateButtons);
    // Work started here or handed over from a terminal, shown alike.
    connect(&m_work, &UnitWork::changed, this, &BrindleAppDelegate::updateButtons);
    connect(&m_work, &UnitWork::runStarted, this, [this](UnitWork::RunOf what) {
        if (what == UnitWork::RunOf::Setup)
            setStatusOfBoth(tr("Restoring the setup…"));
    });
    connect(&m_work, &UnitWork::clearingsSent, this, [this](const QList<int>& rows) {
        QList<int> numbers;
        for (int row : rows)
            numbers << kFirstIrSlot + row;
        setStatus(UploadKind::IR, tr("Clearing slot(s) %1…", nullptr, rows.size()).arg(CommandReport::slotRanges(numbers)));
    });
    m_handed = new HandedCommands(*this);
}

BrindleAppDelegate::~BrindleAppDelegate()
{
    HID_OnOpenFailureCleared(nullptr);
}

void BrindleAppDelegate::applicationDidFinishLaunching()
{
    m_view->center();
    m_alerts->launch();
}

void BrindleAppDelegate::exit() { m_quit->exit(); }
void BrindleAppDelegate::terminate() { m_quit->terminate(); }
bool BrindleAppDelegate::quitting() const { return m_quit->quitting(); }

void BrindleAppDelegate::importIrButtonClick() { m_imports->importIrButtonClick(); }
void BrindleAppDelegate::importAMPButtonClick() { m_imports->importAMPButtonClick(); }
void BrindleAppDelegate::importIrFiles(const QStringList& paths) { m_imports->importIrFiles(paths); }
void BrindleAppDelegate::importAmpFiles(const QStringList& paths) { m_imports->importAmpFiles(paths); }
void BrindleAppDelegate::importFiles(UploadKind kind, int row, const QStringList& paths) { m_imports->importFiles(kind, row, paths); }
void BrindleAppDelegate::loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items)
{
    m_imports->loadFiles(kind, row, std::move(items));
}

void BrindleAppDelegate::deleteCAB() { m_rows->deleteCAB(); }
void BrindleAppDelegate::confirmDeletion(bool confirmed) { m_rows->confirmDeletion(confirmed); }

void BrindleAppDelegate::stopBatch(UploadKind kind) { m_news->stopBatch(kind); }
void BrindleAppDelegate::showUnreadNames(UploadKind kind, const QString& more) { m_news->showUnreadNames(kind, more); }

void BrindleAppDelegate::showAbout() { m_view->showAbout(); }

void BrindleAppDelegate::showLibrary()
{
    if (!m_library) {
        m_library = std::make_unique<LibraryWindow>();
        m_library->setHolders([this] { return slotsHoldingSamples(m_session.record()); });
        connect(m_library.get(), &LibraryWindow::loadRequested, this, [this](const QString& path) {
            // Said where the user is looking: the library window.
            const int row = selectedRow(ImportIRTableV());
            if (row < 0) {
                m_library->showStatus(tr("Choose an IR slot in the main window first: the file goes into the selected slot."));
                return;
            }
            if (const QString busy = m_work.whyBusy(UploadKind::IR); !busy.isEmpty()) {
                m_library->showStatus(busy);
                return;
            }
            m_view->window()->activateWindow();
            importFiles(UploadKind::IR, row, {path});
        });
    }
    m_library->open();
}
void BrindleAppDelegate::saveSetup() { m_setups->saveSetup(); }
void BrindleAppDelegate::saveSetupTo(const QString& path) { m_setups->saveSetupTo(path); }
void BrindleAppDelegate::setupSaved(const QString& path, const SetupReport::Saving& saving)
{
    m_setups->setupSaved(path, saving);
}
void BrindleAppDelegate::restoreSetup() { m_setups->restoreSetup(); }
void BrindleAppDelegate::restoreSetupFrom(const QString& path) { m_setups->restoreSetupFrom(path); }

void BrindleAppDelegate::openSetupWhenReady(const QString& path)
{
    if (m_ready) {
        restoreSetupFrom(path);
        return;
    }
    connect(this, &BrindleAppDelegate::ready, this, [this, path] { restoreSetupFrom(path); }, Qt::SingleShotConnection);
    // Another Brindle window holds the unit: it shows the plan, and this one ends.
    // When it cannot be reached, the plan shows here once the unit is free.
    connect(&m_session, &UnitSession::unitInUse, this, [this, path](const QString&, const QString& key, bool, bool heldByWindow) {
        if (!heldByWindow)
            return;
        new SetupHandOver(key, path, [](bool taken) {
            if (taken)
                exitProcess();
        }, this);
    }, Qt::SingleShotConnection);
}

QMainWindow* BrindleAppDelegate::window() const { return m_view->window(); }
QTableView* BrindleAppDelegate::ImportIRTableV() const { return m_view->ImportIRTableV(); }
QTableView* BrindleAppDelegate::ImportCabTableV() const { return m_view->ImportCabTableV(); }
QPushButton* BrindleAppDelegate::addIR() const { return m_view->addIR(); }
QPushButton* BrindleAppDelegate::deleteIR() const { return m_view->deleteIR(); }
QPushButton* BrindleAppDelegate::addAMP() const { return m_view->addAMP(); }
QPushButton* BrindleAppDelegate::stopButton(UploadKind kind) const { return m_view->stopButton(kind); }
QLabel* BrindleAppDelegate::statusLine(UploadKind kind) const { return m_view->statusLine(kind); }
QCheckBox* BrindleAppDelegate::showPreview() const { return m_view->showPreview(); }
LoadDataWindowController* BrindleAppDelegate::loadWindow() const { return m_alerts->loadWindow(); }
QTableView* BrindleAppDelegate::table(UploadKind kind) const { return m_view->table(kind); }
SlotTableModel* BrindleAppDelegate::model(UploadKind kind) const { return m_view->model(kind); }
int BrindleAppDelegate::selectedRow(QTableView* table) const { return m_view->selectedRow(table); }

void BrindleAppDelegate::setStatus(UploadKind kind, const QString& text, bool warning) { m_view->setStatus(kind, text, warning); }
void BrindleAppDelegate::setStatusOfBoth(const QString& text, bool warning) { m_view->setStatusOfBoth(text, warning); }
void BrindleAppDelegate::showRefusal(UploadKind kind, const QString& message, const QString& details)
{
    m_view->showRefusal(kind, message, details);
}
void BrindleAppDelegate::returnFocus(QWidget* widget) { m_view->returnFocus(widget); }

void BrindleAppDelegate::updateButtons()
{
    m_view->updateButtons();
    const bool ready = m_ready && !quitting();
    m_setups->updateActions(ready, m_work.isFree(UploadKind::IR) && m_work.isFree(UploadKind::AMP));
    m_rows->updateActions(ready);
}

QStringList BrindleAppDelegate::unreadNames() const
{
    QStringList unread;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (m_namesUnread[kindIndex(kind)])
            unread << SlotNames::kindName(kind);
    return unread;
}

void BrindleAppDelegate::saveHandedSetup(const QString& path, const QString& shown, bool withOriginals, CommandOutput& out)
{
    // The window says what it says when the user saves here.
    if (const auto saved = SetupReport::save(m_session, unreadNames(), path, shown, withOriginals, out))
        setupSaved(path, *saved);
}

QString BrindleAppDelegate::commandSocket() const
{
    return m_handed->socketPath();
}
