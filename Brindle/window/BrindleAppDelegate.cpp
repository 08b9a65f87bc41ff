/*
 * Holds the window application together: it builds the pieces that own the view, alerts, quitting,
 * setups, rows, imports and upload news, and wires the unit session's and batches' signals to
 * them. Calls from the window pass straight through to the piece concerned, while the pieces reach
 * each other through this object. Commands handed over from a command line use the same session,
 * batches and restore run as the window, so the busy checks here cover both sources of work. A
 * command's own messages go to its CommandOutput, and what the window shows is updated alongside.
 */
#include "BrindleAppDelegate.h"

#include "CommandReport.h"
#include "HandedCommands.h"
#include "ImportActions.h"
#include "MainWindow.h"
#include "QZHidClass.h"
#include "QuitControl.h"
#include "RowActions.h"
#include "SetupActions.h"
#include "SetupReport.h"
#include "SlotTableModel.h"
#include "UnitAlerts.h"
#include "UploadNews.h"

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
    connect(&m_session, &UnitSession::labelsChanged, this, [this](UploadKind kind) { model(kind)->reloadData(); });
    connect(&m_session, &UnitSession::uploadProgress, news, &UploadNews::uploadProgress);
    // The batch signals don't carry a kind, so it is worked out from the batch's address and
    // captured by value in each lambda. Only the two batches held here report to the news this
    // way; those inside the restore run are not in this list.
    for (UploadBatch* each : {&m_irBatch, &m_ampBatch}) {
        const UploadKind kind = each == &m_irBatch ? UploadKind::IR : UploadKind::AMP;
        connect(each, &UploadBatch::itemLoaded, news, [news, kind](int slot, const QString&, int position, int count) {
            news->itemLoaded(kind, slot, position, count);
        });
        connect(each, &UploadBatch::stopped, news, [news, kind](int slot, const QString&, int notSent) { news->uploadStopped(kind, slot, notSent); });
        connect(each, &UploadBatch::ended, news, [news, kind](const UploadBatch::Outcome& outcome) { news->batchEnded(kind, outcome); });
        // The news gets the number of items that did go out: a batch of 5 halted with 2 not sent
        // passes 3, along with the list of those 2.
        connect(each, &UploadBatch::halted, news, [news, kind, each](const QList<UploadBatch::NotSent>& notSent) {
            news->batchHalted(kind, each->count() - static_cast<int>(notSent.size()), notSent);
        });
    }
    // Unlike the news above, a cut-off is also heard from the restore run's two batches, so the
    // alert comes whichever way the upload was started. The cast gives both entries the same const
    // pointer type, without which the braced list would not compile.
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        for (const UploadBatch* each : {static_cast<const UploadBatch*>(&batch(kind)), &m_restore.batch(kind)})
            connect(each, &UploadBatch::cutOff, alerts, [alerts, kind](int slot, const QList<UploadBatch::NotSent>& notSent) {
                alerts->batchCutOff(kind, slot, notSent);
            });
    }
    // A quit that waits for the slot being loaded goes ahead once it ends.
    QuitControl* quit = m_quit.get();
    // Finished and stalled both count as the end of the slot, told apart by the flag. With the
    // first connection alone, a quit waiting on a slot that stalls would not hear from here that
    // the wait is over.
    connect(&m_session, &UnitSession::uploadFinished, quit, [quit] { quit->uploadEnded(true); });
    connect(&m_session, &UnitSession::uploadStalled, quit, [quit] { quit->uploadEnded(false); });
    connect(&m_session, &UnitSession::clearingsChecked, m_rows.get(), &RowActions::clearingsChecked);
    connect(&m_session, &UnitSession::namesArrived, news, &UploadNews::namesArrived);
    connect(&m_session, &UnitSession::recordNotice, alerts, &UnitAlerts::recordNotice);
    // A read-back releases the kind a stall held.
    connect(&m_session, &UnitSession::namesReadBack, this, &BrindleAppDelegate::updateButtons);
    // Made last, because it is given this whole object: the pieces exist and the signals are
    // connected before it can call back into them.
    m_handed = new HandedCommands(*this);
}

BrindleAppDelegate::~BrindleAppDelegate()
{
    // A destructor's body runs before the members are destroyed, so the alerts, the session and
    // the other pieces still exist during this call.
    HID_OnOpenFailureCleared(nullptr);
}

void BrindleAppDelegate::applicationDidFinishLaunching()
{
    // main() shows the window before calling this, so centring acts on a window already on screen,
    // and the alerts launch after that.
    m_view->center();
    m_alerts->launch();
}

// Inside this class an unqualified exit() means this member, not the C library's function, so it
// goes through the quit control.
void BrindleAppDelegate::exit() { m_quit->exit(); }
bool BrindleAppDelegate::quitting() const { return m_quit->quitting(); }

void BrindleAppDelegate::importIrButtonClick() { m_imports->importIrButtonClick(); }
void BrindleAppDelegate::importAMPButtonClick() { m_imports->importAMPButtonClick(); }
void BrindleAppDelegate::importIrFiles(const QStringList& paths) { m_imports->importIrFiles(paths); }
void BrindleAppDelegate::importAmpFiles(const QStringList& paths) { m_imports->importAmpFiles(paths); }
void BrindleAppDelegate::importFiles(UploadKind kind, int row, const QStringList& paths) { m_imports->importFiles(kind, row, paths); }
void BrindleAppDelegate::loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items)
{
    // The items were taken by value and are moved on, so the vector here must not be read after
    // this call.
    m_imports->loadFiles(kind, row, std::move(items));
}

void BrindleAppDelegate::deleteCAB() { m_rows->deleteCAB(); }
void BrindleAppDelegate::confirmDeletion(bool confirmed) { m_rows->confirmDeletion(confirmed); }

void BrindleAppDelegate::stopBatch(UploadKind kind) { m_news->stopBatch(kind); }
void BrindleAppDelegate::showUnreadNames(UploadKind kind, const QString& more) { m_news->showUnreadNames(kind, more); }

void BrindleAppDelegate::showAbout() { m_view->showAbout(); }
void BrindleAppDelegate::saveSetup() { m_setups->saveSetup(); }
void BrindleAppDelegate::saveSetupTo(const QString& path) { m_setups->saveSetupTo(path); }
void BrindleAppDelegate::setupSaved(const QString& path, const Setup& setup, const QList<SetupGap>& gaps)
{
    m_setups->setupSaved(path, setup, gaps);
}
void BrindleAppDelegate::restoreSetup() { m_setups->restoreSetup(); }
void BrindleAppDelegate::restoreSetupFrom(const QString& path) { m_setups->restoreSetupFrom(path); }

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

// Brings buttons and actions in line with the current state; it has to be called after anything
// that changes what kindBusy() or quitting() answers. Setup actions also depend on both kinds
// being idle: with IR loading and AMP idle they get ready = true but idle = false. Row actions get
// readiness alone.
void BrindleAppDelegate::updateButtons()
{
    m_view->updateButtons();
    const bool ready = m_ready && !quitting();
    m_setups->updateActions(ready, !kindBusy(UploadKind::IR) && !kindBusy(UploadKind::AMP));
    m_rows->updateActions(ready);
}

// Tests the same six conditions as busyReason(), so that a busy kind has a reason to show and an
// idle one has none; a condition added to one belongs in the other too. A running restore makes
// both kinds busy, even if it has slots of only one kind left, while a clearing counts for IR
// alone.
bool BrindleAppDelegate::kindBusy(UploadKind kind) const
{
    // A stalled kind waits for the names to be read back; IR also waits for a clearing to be checked.
    const UploadSequencer& sequencer = m_session.sequencer(kind);
    return batch(kind).isRunning() || m_restore.isRunning() || sequencer.isRunning() || sequencer.isHeld() || m_imports->previewOpen(kind)
        || (kind == UploadKind::IR && m_session.clearingRuns());
}

// Narrower than kindBusy(): it asks only whether a slot is being sent right now, not whether a
// batch, a read-back, a preview or a clearing is pending.
bool BrindleAppDelegate::anyUploadRuns() const
{
    return m_session.sequencer(UploadKind::IR).isRunning() || m_session.sequencer(UploadKind::AMP).isRunning();
}

// Returns an empty string when the kind is free. The order of the tests matters, as several can
// hold at once: the slot being loaded comes before the restore or batch it belongs to, so the more
// exact text wins. The batch text about reading names back fits only because a running sequencer
// has been ruled out by then.
QString BrindleAppDelegate::busyReason(UploadKind kind) const
{
    // Said on the command line.
    const UploadSequencer& sequencer = m_session.sequencer(kind);
    const QString what = SlotNames::kindName(kind);
    if (m_imports->previewOpen(kind))
        return tr("The Brindle window's confirmation pane is open for %1 files: answer it there, then try again.").arg(what);
    // Rows count from 0, slots from the kind's first slot: if that were 11, row 2 would be shown
    // as slot 13. The row is asked for only once the sequencer is known to run.
    if (sequencer.isRunning())
        return tr("Slot %1 is being loaded in the Brindle window: try again when it is done.").arg(SlotNames::firstSlot(kind) + sequencer.runningRow());
    if (m_restore.isRunning())
        return m_restoreOfSetup ? tr("The Brindle window is restoring a setup: try again when it is done.")
                                : tr("The Brindle window is loading slots again from its record: try again when it is done.");
    if (sequencer.isHeld())
        return tr("The Brindle window is reading the slot names again after an upload that stalled: try again in a moment.");
    if (batch(kind).isRunning())
        return tr("The Brindle window is reading the slot names back after loading: try again in a moment.");
    if (kind == UploadKind::IR && m_session.clearingRuns())
        return tr("The Brindle window is clearing IR slots: try again in a moment.");
    return {};
}

// Kind names whose slot names are marked unread, IR before AMP; empty when neither is. A handed
// setup save passes this on to its report.
QStringList BrindleAppDelegate::unreadNames() const
{
    QStringList unread;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (m_namesUnread[kindIndex(kind)])
            unread << SlotNames::kindName(kind);
    return unread;
}

bool BrindleAppDelegate::loadHandedFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items, bool verify,
                                         CommandOutput& out, QObject* context)
{
    // Set before the start, since the batch is the one shared with the window and may carry the
    // choice of an earlier load.
    batch(kind).setVerify(verify);
    // Stop (or quitting after this slot) here ends the command's batch too.
    connect(&batch(kind), &UploadBatch::halted, context, [&out](const QList<UploadBatch::NotSent>& notSent) {
        // The lambda holds `out` by reference and stays connected as long as `context` lives, so
        // `out` must outlive `context`. It is connected before the batch starts, so an early halt
        // is heard too; a halt with nothing left unsent adds no error.
        if (!notSent.isEmpty())
            out.error(tr("Stopped in the Brindle window. %1").arg(UploadBatch::notSentSentence(notSent)));
    });
    const bool started = CommandReport::runBatch(m_session, batch(kind), row, std::move(items), out, context);
    updateButtons();
    return started;
}

QList<int> BrindleAppDelegate::clearHandedSlots(const QList<int>& rows, CommandOutput& out, QObject* context)
{
    // The rows that come back are those actually sent, which may be fewer than were asked for. The
    // status line and the return value go by them, and with none sent the status stays as it was.
    const QList<int> sent = CommandReport::runClearings(m_session, rows, out, context);
    QStringList slotNumbers;
    for (int row : sent)
        slotNumbers << QString::number(kFirstIrSlot + row);
    // The count passed to tr() picks the singular or plural form; the numbers shown are slot
    // numbers, not rows.
    if (!sent.isEmpty())
        setStatus(UploadKind::IR, tr("Clearing slot(s) %1…", nullptr, sent.size()).arg(slotNumbers.join(QStringLiteral(", "))));
    updateButtons();
    return sent;
}

void BrindleAppDelegate::saveHandedSetup(const QString& path, const QString& shown, bool withOriginals, CommandOutput& out)
{
    // The window says what it says when the user saves here.
    if (const auto saved = SetupReport::save(m_session, unreadNames(), path, shown, withOriginals, out))
        setupSaved(path, saved->first, saved->second);
}

// Runs a restore that a command asked for; `start` receives the shared restore run and tells
// whether it began. False means nothing was started, either because a restore was already running
// or because `start` declined.
bool BrindleAppDelegate::runHandedUploads(bool ofSetup, const std::function<bool(RestoreRun&)>& start, CommandOutput& out,
                                          QObject* context)
{
    if (m_restore.isRunning())
        return false; // busyReason said so before
    // Set after the running check, so a refused call can't change how busyReason() describes the
    // restore in progress, and before `start`, so the wording is right from its first moment. The
    // halt connection below has the same lifetime rule as in loadHandedFiles().
    m_restoreOfSetup = ofSetup;
    // Stop (or quitting after this slot) here ends the command's uploads too.
    connect(&m_restore, &RestoreRun::halted, context, [&out](const QList<UploadBatch::NotSent>& notSent) {
        if (!notSent.isEmpty())
            out.error(tr("Stopped in the Brindle window. %1").arg(UploadBatch::notSentSentence(notSent)));
    });
    const bool started = start(m_restore);
    // Only a setup restore announces itself on both status lines; loading again from the record
    // leaves them alone here.
    if (started && ofSetup)
        setStatusOfBoth(tr("Restoring the setup…"));
    updateButtons();
    return started;
}

QString BrindleAppDelegate::commandSocket() const
{
    return m_handed->socketPath();
}
