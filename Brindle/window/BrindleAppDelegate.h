// The window: the two slot tables, the import and clearing actions, the
// loading window, one status line per kind and the alerts, as a view over the
// application core (UnitSession), which talks to the unit.
//
// Threads: main thread only. The core hands everything over as signals on
// the main thread.
#pragma once

#include "PreparedFile.h"
#include "RestoreRun.h"
#include "SlotNames.h"
#include "UploadBatch.h"
#include "UnitSession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMainWindow;
class QMessageBox;
class QPushButton;
class QTableView;
class QWidget;
class CommandOutput;
class HandedCommands;
struct Setup;
struct SetupGap;
class LoadDataWindowController;
class SlotTableModel;
namespace Ui { class MainWindow; }

class BrindleAppDelegate : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotRows = SlotNames::kRows;
    static constexpr int kFirstIrSlot = SlotNames::kFirstIrSlot;
    static constexpr int kFirstAmpSlot = SlotNames::kFirstAmpSlot;

    explicit BrindleAppDelegate(QObject* parent = nullptr);
    ~BrindleAppDelegate() override;

    // Main thread, once, after the main window is shown.
    void applicationDidFinishLaunching();
    // The main window's close button and Ctrl+Q: end the process with
    // status 0, at once when no upload runs; otherwise after asking whether
    // to quit once the slot being loaded is complete.
    void exit();

    // The unit's replies (tests feed frames here; the link calls the core).
    void CMD_CallBack(const std::uint8_t* frame) { m_session.CMD_CallBack(frame); }

    // Build and send the frame of the running upload's step again.
    void sendIRData() { m_session.sequencer(UploadKind::IR).sendCurrentFrame(); }
    void sendAMPData() { m_session.sequencer(UploadKind::AMP).sendCurrentFrame(); }

    // Button actions: open the file panel (or the confirmation) and return.
    void importIrButtonClick();
    void importAMPButtonClick();
    void deleteCAB();
    // What the panels and the confirmation do once answered: the files go
    // into the selected row and the ones after it.
    void importIrFile(const QString& path) { importIrFiles({path}); }
    void importAmpFile(const QString& path) { importAmpFiles({path}); }
    void importIrFiles(const QStringList& paths);
    void importAmpFiles(const QStringList& paths);
    // Loads `paths` into `row` and the rows after it (drops, batches).
    void importFiles(UploadKind kind, int row, const QStringList& paths);
    void confirmDeletion(bool confirmed);

    QString IRName(int row) const { return m_session.names().label(UploadKind::IR, row); }
    QString AMPName(int row) const { return m_session.names().label(UploadKind::AMP, row); }

    UnitSession& session() { return m_session; }
    QMainWindow* window() const { return m_window.get(); }
    QTableView* ImportIRTableV() const;
    QTableView* ImportCabTableV() const;
    QPushButton* addIR() const;
    QPushButton* deleteIR() const;
    QPushButton* addAMP() const;
    // Shown while a batch of several files (or a restore) of that kind
    // runs: the slot being loaded finishes, the files after it are not sent.
    QPushButton* stopButton(UploadKind kind) const;
    void stopBatch(UploadKind kind);
    // What the last action of `kind` came to, under that kind's table. A
    // message about no kind (start-up, the unit) is shown on both.
    QLabel* statusLine(UploadKind kind) const;
    // "Show the preview before loading" (kept between runs).
    QCheckBox* showPreview() const;
    LoadDataWindowController* loadWindow() const { return m_loadWindow.get(); }
    std::uint8_t PRESET_PARAValue() const { return m_session.presetParaValue(); }
    static double progressOfReport(std::uint8_t value) { return UnitSession::progressOfReport(value); }
    // True once the tables show the unit's names and the buttons serve.
    bool isReady() const { return m_ready; }

    // For work the command line hands over (HandedCommands): why an upload
    // of `kind` (for IR, a clearing too) cannot start now, in one sentence,
    // empty when it can; the name lists this window says could not be read;
    // and the work itself, as if the user had started it here but without
    // the confirmation pane, its words said through `out` (see CommandReport).
    QString busyReason(UploadKind kind) const;
    QStringList unreadNames() const;
    bool loadHandedFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items, bool verify, CommandOutput& out,
                         QObject* context);
    QList<int> clearHandedSlots(const QList<int>& rows, CommandOutput& out, QObject* context);
    // Saves a setup as `save-setup` does, and the window's status lines say so.
    void saveHandedSetup(const QString& path, const QString& shown, bool withOriginals, CommandOutput& out);
    // Uploads of both kinds (a restore, a rename, a reload) that `start`
    // starts on the window's own run, shown as the window's restore is; a
    // Stop here is said through `out`. False when nothing started.
    bool runHandedUploads(bool ofSetup, const std::function<bool(RestoreRun&)>& start, CommandOutput& out, QObject* context);
    RestoreRun& restoreRun() { return m_restore; }
    // Where the command line finds this window (empty while no unit is held).
    QString commandSocket() const;

signals:
    // Main thread: start-up has finished and the tables are filled.
    void ready();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setUpWindow();
    void setUpTable(QTableView* table, SlotTableModel* model);
    void setUpKeyboard();
    void showLoadingWindow();
    void progressChanged(double progress);
    void startupFinished(const QStringList& unread);
    void unitMissing(const QString& openFailure);
    void unitInUse(const QString& sentence, const QString& key, bool awaited);
    void unitNotOpenable(const QString& openFailure);
    void openFailureCleared();
    void unitRemoved(const QList<int>& cutOff);
    // The unit was removed during `kind`'s batch: what is said once it is back.
    void batchCutOff(UploadKind kind, int slot, const QList<UploadBatch::NotSent>& notSent);
    // Quitting while an upload runs.
    bool anyUploadRuns() const;
    void askBeforeQuitting();
    void refreshQuitQuestion();
    void quitAfterUploads();
    // An upload ended (loaded, stalled or cut off): a quit that waited for it may go ahead.
    void uploadEnded(bool well);
    void batchHalted(UploadKind kind, int sent, const QList<UploadBatch::NotSent>& notSent);
    void showUnitAlert(const QString& message, const QString& informative, const QString& button);
    void dismissUnitAlert();
    // A critical alert, and the same words on `kind`'s status line.
    void showRefusal(UploadKind kind, const QString& message, const QString& details);
    // Why `path` cannot go into a slot of `kind`; empty when it can.
    static QString wrongTableReason(UploadKind kind, const QString& path);
    void openFilePanel(UploadKind kind);
    void setStatus(UploadKind kind, const QString& text, bool warning = false);
    void setStatusOfBoth(const QString& text, bool warning = false);
    // Grows the window when a status line needs more lines than it has.
    void fitWindowToContents();
    void returnFocus(QWidget* widget);
    void updateButtons();
    // The row actions the slot record makes possible: the recorded content
    // sent again, under a new name (Rename…) or as it was (Load again).
    void setUpRowActions(UploadKind kind);
    void renameSlot(UploadKind kind);
    void loadAgain(UploadKind kind);
    void resend(UploadKind kind, int row, const QByteArray& name);
    // The Setup menu: the whole unit saved to a file, or put back from one.
    void setUpSetupMenu();
    // The Help menu: About Brindle.
    void setUpHelpMenu();
public:
    // Opens "About Brindle" (window-modal; it closes itself).
    void showAbout();
    void saveSetup();
    void saveSetupTo(const QString& path);
    void setupSaved(const QString& path, const Setup& setup, const QList<SetupGap>& gaps);
    void restoreSetup();
    void restoreSetupFrom(const QString& path);
private:
    void restoreEnded(const RestoreRun::Outcome& outcome);
    int selectedRow(QTableView* table) const;
    QTableView* table(UploadKind kind) const;
    SlotTableModel* model(UploadKind kind) const;
    UploadBatch& batch(UploadKind kind) { return kind == UploadKind::IR ? m_irBatch : m_ampBatch; }
    const UploadBatch& batch(UploadKind kind) const { return kind == UploadKind::IR ? m_irBatch : m_ampBatch; }
    bool kindBusy(UploadKind kind) const;
    // " (2 of 4)" for a batch, nothing for a single file.
    static QString batchCount(int position, int count);
    void uploadProgress(UploadKind kind, int slot, int step, int steps, const QString& name);
    void uploadStopped(UploadKind kind, int slot, int notSent);
    // The names read back after a batch: what differs from what was sent.
    void batchEnded(UploadKind kind, const UploadBatch::Outcome& outcome);
    void clearingsChecked(const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread);
    void showUnreadNames(UploadKind kind, const QString& more = {});
    void namesArrived(UploadKind kind);
    // Shows the confirmation pane for `files`, then loads what it settles.
    void confirmFiles(UploadKind kind, int row, std::vector<PreparedFile> files);
    void loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items);

    UnitSession m_session;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<Ui::MainWindow> m_ui;
    SlotTableModel* m_irModel = nullptr;
    SlotTableModel* m_ampModel = nullptr;
    std::unique_ptr<LoadDataWindowController> m_loadWindow;
    QPointer<QMessageBox> m_unitAlert;  // the unit alert on screen, if any
    bool m_openFailureShown = false;    // m_unitAlert says why the unit cannot be opened
    bool m_ready = false;
    bool m_unitGone = false;
    bool m_unitReturning = false;            // start-up runs again for a unit that came after a removal
    bool m_unitWasInUse = false;             // the unit alert said another program holds the unit
    QString m_lostAtRemoval[2];              // IR, AMP: what the removal cut short, said once the unit is back
    QPointer<QMessageBox> m_quitQuestion;    // "Quit after this slot?" on screen, if any
    bool m_quitting = false;                 // the process ends once no upload runs
    bool m_previewOpen[2] = {false, false};  // IR, AMP: a pane waits for the user
    bool m_namesUnread[2] = {false, false};  // IR, AMP: the status line says the names could not be read
    QString m_recordNotice;                  // said once start-up has ended
    bool m_fitPending = false;               // a fit of the window to its texts is queued
    QAction* m_rename[2] = {nullptr, nullptr};     // IR, AMP
    QAction* m_saveSetup = nullptr;
    QAction* m_restoreSetup = nullptr;
    RestoreRun m_restore{m_session};
    bool m_restoreOfSetup = true;  // m_restore puts a setup back (else slots from the record)
    QAction* m_loadAgain[2] = {nullptr, nullptr};
    UploadBatch m_irBatch{m_session, UploadKind::IR};
    UploadBatch m_ampBatch{m_session, UploadKind::AMP};
    HandedCommands* m_handed = nullptr;  // a child; made last, so it follows the session after the window does
};
