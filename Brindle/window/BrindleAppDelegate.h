// The window as a view over the application core (UnitSession, which talks
// to the unit, and UnitWork, the one owner of every change to it). The
// delegate owns the state its pieces share (the session, the work) and the pieces, each with one job: the main
// window, the unit alerts and start-up, quitting, the Setup menu, the row
// actions, imports with the preview, and what running uploads say. Its
// public names stay the ones the tests and the command hand-over use; they
// forward to the pieces.
//
// Threads: main thread only. The core hands everything over as signals on
// the main thread.
#pragma once

#include "RestoreRun.h"
#include "SlotNames.h"
#include "UploadBatch.h"
#include "UnitSession.h"
#include "UnitWork.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QTableView;
class QWidget;
class CommandOutput;
class HandedCommands;
namespace SetupReport { struct Saving; }
class LoadDataWindowController;
class SlotTableModel;
class MainWindow;
class UnitAlerts;
class QuitControl;
class SetupActions;
class RowActions;
class ImportActions;
class UploadNews;
class LibraryWindow;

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
    // The process was asked to end (SIGTERM): as "Quit after this slot", without the question.
    void terminate();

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
    QMainWindow* window() const;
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
    LoadDataWindowController* loadWindow() const;
    std::uint8_t PRESET_PARAValue() const { return m_session.presetParaValue(); }
    static double progressOfReport(std::uint8_t value) { return UnitSession::progressOfReport(value); }
    // True once the tables show the unit's names and the buttons serve.
    bool isReady() const { return m_ready; }

    // Every change to the unit goes through its one owner, which also says
    // whether a kind may change now, and why not.
    UnitWork& work() { return m_work; }
    const UnitWork& work() const { return m_work; }
    // For work the command line hands over (HandedCommands): the name lists
    // this window says could not be read.
    QStringList unreadNames() const;
    // Saves a setup as `save-setup` does, and the window's status lines say so.
    void saveHandedSetup(const QString& path, const QString& shown, bool withOriginals, CommandOutput& out);
    // Where the command line finds this window (empty while no unit is held).
    QString commandSocket() const;
    // Opens "About Brindle" (window-modal; it closes itself).
    void showAbout();
    // Opens the library window (Ctrl+L); Enter there loads into the
    // selected IR slot through importFiles, as a drop does.
    void showLibrary();
    LibraryWindow* library() const { return m_library.get(); }
    // The Setup menu: the whole unit saved to a file, or put back from one.
    void saveSetup();
    void saveSetupTo(const QString& path);
    void setupSaved(const QString& path, const SetupReport::Saving& saving);
    void restoreSetup();
    void restoreSetupFrom(const QString& path);
    // Shows the restore plan of the setup at `path` once the unit's names are
    // read (at once when they are): a setup opened from the file manager.
    void openSetupWhenReady(const QString& path);

signals:
    // Main thread: start-up has finished and the tables are filled.
    void ready();

private:
    // The pieces of the window reach the state they share through here.
    friend class MainWindow;
    friend class UnitAlerts;
    friend class QuitControl;
    friend class SetupActions;
    friend class RowActions;
    friend class SlotListener;
    friend class ImportActions;
    friend class UploadNews;

    void setStatus(UploadKind kind, const QString& text, bool warning = false);
    void setStatusOfBoth(const QString& text, bool warning = false);
    void showRefusal(UploadKind kind, const QString& message, const QString& details);
    void returnFocus(QWidget* widget);
    void updateButtons();
    void showUnreadNames(UploadKind kind, const QString& more = {});
    int selectedRow(QTableView* table) const;
    QTableView* table(UploadKind kind) const;
    SlotTableModel* model(UploadKind kind) const;
    UploadBatch& batch(UploadKind kind) { return m_work.batch(kind); }
    const UploadBatch& batch(UploadKind kind) const { return m_work.batch(kind); }
    static int kindIndex(UploadKind kind) { return SlotNames::kindIndex(kind); }
    bool quitting() const;
    void loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items);

    UnitSession m_session;
    std::unique_ptr<MainWindow> m_view;       // the window, its tables, buttons and status lines
    std::unique_ptr<UnitAlerts> m_alerts;     // start-up, the loading window and the unit alerts
    std::unique_ptr<QuitControl> m_quit;      // the quit question, quitting after uploads
    std::unique_ptr<SetupActions> m_setups;   // the Setup menu
    std::unique_ptr<RowActions> m_rows;       // Rename, Load again, clearing
    std::unique_ptr<ImportActions> m_imports; // the file panels, drops and the preview
    std::unique_ptr<UploadNews> m_news;       // what running uploads say, and Stop
    std::unique_ptr<LibraryWindow> m_library; // made when first opened
    bool m_ready = false;
    bool m_unitGone = false;
    bool m_namesUnread[2] = {false, false};  // IR, AMP: the status line says the names could not be read
    UnitWork m_work{m_session};
    HandedCommands* m_handed = nullptr;  // a child; made last, so it follows the session after the window does
};
