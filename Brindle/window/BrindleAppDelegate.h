// The application: start-up and the connection to the unit, the unit's
// replies, the slot uploads, the two slot tables with IR slot clearing, and
// the IR and AMP import actions.
//
// Threads: everything with a widget runs on the main thread. CMD_CallBack and
// the upload frames after the first run on the receive thread; exitApp on the
// device thread. They reach the main thread only through queued calls.
#pragma once

#include "AppLink.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

class QLabel;
class QMainWindow;
class QPushButton;
class QTableView;
class QTimer;
class LoadDataWindowController;
class SlotTableModel;
namespace Ui { class MainWindow; }

enum class UploadKind { IR, AMP };

class BrindleAppDelegate : public QObject, public LinkDelegate {
    Q_OBJECT
public:
    static constexpr int kSlotRows = 10;
    static constexpr int kFirstIrSlot = 27;
    static constexpr int kFirstAmpSlot = 56;
    static constexpr std::chrono::milliseconds kUnitWait{2000};
    static constexpr std::chrono::milliseconds kAfterLoadingWait{1000};
    static constexpr std::chrono::milliseconds kAcknowledgementTimeout{3000};

    explicit BrindleAppDelegate(QObject* parent = nullptr);
    ~BrindleAppDelegate() override;

    // Main thread, once, after the main window is shown.
    void applicationDidFinishLaunching();
    // The main window's close button: ends the process with status 0.
    void exit();

    void OpenHidDeviceThread();
    void OpenReceiveThread();

    // LinkDelegate
    void CMD_CallBack(const std::uint8_t* frame) override;
    void exitApp() override;
    void unitMatched() override;

    // Upload senders: build and send the frame the step names (upload lock held by the caller).
    void sendIRData();
    void sendAMPData();

    // Button actions: open the file panel (or the confirmation) and return.
    void importIrButtonClick();
    void importAMPButtonClick();
    void deleteCAB();
    // What the panels and the confirmation do once answered.
    void importIrFile(const QString& path);
    void importAmpFile(const QString& path);
    void confirmDeletion(bool confirmed);

    // Labels (any thread; copies taken under the label lock).
    QString IRName(int row) const;
    QString AMPName(int row) const;

    QMainWindow* window() const { return m_window.get(); }
    QTableView* ImportIRTableV() const;
    QTableView* ImportCabTableV() const;
    QPushButton* addIR() const;
    QPushButton* deleteIR() const;
    QPushButton* addAMP() const;
    QLabel* statusLine() const;
    LoadDataWindowController* loadWindow() const { return m_loadWindow.get(); }
    std::uint8_t PRESET_PARAValue() const { return m_presetParaValue.load(); }
    // The loading bar's value for a progress report of the unit.
    static double progressOfReport(std::uint8_t value);
    // True once the tables show the unit's names and the buttons serve.
    bool isReady() const { return m_ready; }

signals:
    // Main thread: start-up has finished and the tables are filled.
    void ready();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setUpWindow();
    void afterUnitWait();
    void maybeEndLoadingWait();
    void afterLoading();
    void showUnitAlert(const QString& message, const QString& informative, const QString& button);
    void showRemovalAlert();
    void showRefusal(const QString& path, const QString& reason);
    void openFilePanel(const QString& title, const QString& filter, void (BrindleAppDelegate::*chosen)(const QString&));
    // Main thread: replaces one label and shows it.
    void setLabel(UploadKind kind, int row, const QString& label);
    void updateButtons();
    int selectedRow(QTableView* table) const;
    void handleIrNames(const std::uint8_t* frame, std::size_t nameBytes);
    void handleAmpNames(const std::uint8_t* frame, std::size_t nameBytes);
    void handleProgress(std::uint8_t value);
    void handleAcknowledgement(UploadKind kind, std::uint8_t step);
    // Main thread: the status line and the stall watchdog follow an upload.
    void uploadAdvanced(UploadKind kind, int row, int step, QString name);
    void checkStalled(UploadKind kind);

    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<Ui::MainWindow> m_ui;
    SlotTableModel* m_irModel = nullptr;
    SlotTableModel* m_ampModel = nullptr;
    std::unique_ptr<LoadDataWindowController> m_loadWindow;
    bool m_ready = false;
    bool m_unitGone = false;
    // Start-up waits (main thread): each ends at its time limit or as soon
    // as what it waits for has happened.
    QTimer* m_unitWaitTimer = nullptr;
    QTimer* m_afterLoadingTimer = nullptr;
    bool m_waitingForUnit = false;
    bool m_waitingAfterLoading = false;
    bool m_irNamesArrived = false;
    bool m_ampNamesArrived = false;
    QTimer* m_irWatchdog = nullptr;
    QTimer* m_ampWatchdog = nullptr;

    // Label lists: written on the receive and main threads, under this lock.
    mutable std::mutex m_labelLock;
    std::array<QString, kSlotRows> m_irNameArr;
    std::array<QString, kSlotRows> m_ampNameArr;

    std::atomic<std::uint8_t> m_presetParaValue{0};

    // Upload state: one lock, held while a frame is built and sent, so no
    // frame is ever built from half-written state. Each kind latches its own
    // row when its upload starts.
    std::mutex m_uploadLock;
    std::uint8_t IRTick = 0;
    std::uint8_t AMPTick = 0;
    int IRSelectRow = 0;
    int AMPSelectRow = 0;
    std::array<std::uint32_t, 512> irdatabuff{};
    char SendIRFileName[20] = {};
    char SendAMPFileName[20] = {};
    std::chrono::steady_clock::time_point m_irSentAt;
    std::chrono::steady_clock::time_point m_ampSentAt;
};
