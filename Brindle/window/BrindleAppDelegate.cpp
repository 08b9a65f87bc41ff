#include "BrindleAppDelegate.h"

#include "AMPFile.h"
#include "CRC.h"
#include "Commands.h"
#include "DataUnpacking.h"
#include "LoadDataWindowController.h"
#include "ProcessExit.h"
#include "QZHidClass.h"
#include "QZIRFile.h"
#include "SlotTableModel.h"
#include "StripedProgressBar.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

const QString kNoDeviceText = QStringLiteral("No device connected. Please connected your Oblen");

constexpr std::size_t kNameRecord = 10;
constexpr std::size_t kPayloadStart = 4;   // frame offset of the command byte
constexpr std::uint8_t kProgressDone = 199;
constexpr int kIrNameStep = 4;
constexpr int kAmpNameStep = 5;
constexpr std::size_t kPlaneBytes = 512;
constexpr std::size_t kSenderBufferSize = 1000;

// The slot-name request, built in place: AA 55 02 00 E0 00 + check.
std::uint8_t aaaa[8];

// Zero-fills an upload's name field, then copies a reader's short name into
// it up to its terminator (which the zero fill keeps in place).
void fillNameField(char (&field)[20], const char (&shortName)[20])
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, shortName, strnlen(shortName, sizeof field - 1));
}

QString slotLabel(int slot, const QString& name)
{
    return (QString::number(slot) + QLatin1Char('.') + name).toUpper();
}

// Lays out bytes 0..4 of an upload frame, then either one byte plane of the
// words (data step) or the ten name bytes (name step), and sends it.
void sendUploadFrame(std::uint8_t* buffer, std::uint8_t command, int row, int step, int nameStep,
                     const std::uint32_t* words, const char* name, int firstShift)
{
    buffer[0] = kFrameHead1;
    buffer[1] = kFrameHead2;
    buffer[2] = 0x03; // 515, little-endian
    buffer[3] = 0x02;
    buffer[4] = command;
    if (step < 1 || step > nameStep)
        return;
    buffer[5] = static_cast<std::uint8_t>(row);
    buffer[6] = static_cast<std::uint8_t>(step);
    if (step == nameStep) {
        buffer[2] = 0x0D; // 13
        buffer[3] = 0x00;
        std::memcpy(buffer + 7, name, kNameRecord);
    } else {
        const int shift = firstShift - 8 * (step - 1);
        for (std::size_t k = 0; k < kPlaneBytes; ++k)
            buffer[7 + k] = static_cast<std::uint8_t>((words[k] >> shift) & 0xFF);
    }
    SendUartCmd(buffer);
}

} // namespace

BrindleAppDelegate::BrindleAppDelegate(QObject* parent)
    : QObject(parent), m_window(std::make_unique<QMainWindow>()), m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(m_window.get());
    setUpWindow();
}

BrindleAppDelegate::~BrindleAppDelegate()
{
    if (AppClassPoint == this)
        AppClassPoint = nullptr;
}

void BrindleAppDelegate::setUpWindow()
{
    // No maximise button; the close button ends the program (eventFilter).
    m_window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_window->installEventFilter(this);

    m_irModel = new SlotTableModel(ImportIRTableV()->property("tag").toInt(), [this](int row) { return IRName(row); }, this);
    m_ampModel = new SlotTableModel(ImportCabTableV()->property("tag").toInt(), [this](int row) { return AMPName(row); }, this);
    for (auto [table, model] : {std::pair{ImportIRTableV(), m_irModel}, std::pair{ImportCabTableV(), m_ampModel}}) {
        table->setModel(model);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->horizontalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->hide();
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setShowGrid(false);
        table->setAlternatingRowColors(true);
        table->setWordWrap(false);
        // Ten rows always visible without scrolling.
        const int rowHeight = table->fontMetrics().height() + 10;
        table->verticalHeader()->setMinimumSectionSize(rowHeight);
        table->setMinimumHeight(rowHeight * SlotTableModel::kRows + 2 * table->frameWidth());
        table->setMinimumWidth(table->fontMetrics().horizontalAdvance(QStringLiteral("00.WWWWWWWWWW")) + 40);
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &BrindleAppDelegate::updateButtons);
    }

    connect(addIR(), &QPushButton::clicked, this, &BrindleAppDelegate::importIrButtonClick);
    connect(deleteIR(), &QPushButton::clicked, this, &BrindleAppDelegate::deleteCAB);
    connect(addAMP(), &QPushButton::clicked, this, &BrindleAppDelegate::importAMPButtonClick);

    m_unitWaitTimer = new QTimer(this);
    m_afterLoadingTimer = new QTimer(this);
    for (QTimer* wait : {m_unitWaitTimer, m_afterLoadingTimer}) {
        wait->setSingleShot(true);
        wait->setTimerType(Qt::PreciseTimer); // the limits are kept to the millisecond
    }
    connect(m_unitWaitTimer, &QTimer::timeout, this, &BrindleAppDelegate::afterUnitWait);
    connect(m_afterLoadingTimer, &QTimer::timeout, this, &BrindleAppDelegate::afterLoading);

    m_irWatchdog = new QTimer(this);
    m_ampWatchdog = new QTimer(this);
    for (auto [timer, kind] : {std::pair{m_irWatchdog, UploadKind::IR}, std::pair{m_ampWatchdog, UploadKind::AMP}}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, kind = kind] { checkStalled(kind); });
    }
    updateButtons();
    m_window->setMinimumSize(m_window->sizeHint());
}

QTableView* BrindleAppDelegate::ImportIRTableV() const { return m_ui->ImportIRTableV; }
QTableView* BrindleAppDelegate::ImportCabTableV() const { return m_ui->ImportCabTableV; }
QPushButton* BrindleAppDelegate::addIR() const { return m_ui->addIR; }
QPushButton* BrindleAppDelegate::deleteIR() const { return m_ui->deleteIR; }
QPushButton* BrindleAppDelegate::addAMP() const { return m_ui->addAMP; }
QLabel* BrindleAppDelegate::statusLine() const { return m_ui->statusLine; }

bool BrindleAppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.get() && event->type() == QEvent::Close) {
        event->ignore();
        exit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void BrindleAppDelegate::applicationDidFinishLaunching()
{
    AppClassPoint = this;
    if (QScreen* screen = m_window->screen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    {
        std::lock_guard lock(m_labelLock);
        m_irNameArr.fill(QString());
        m_ampNameArr.fill(QString());
    }
    // The wait for the unit keeps the event loop running (the window paints)
    // and ends early when the unit is matched.
    m_waitingForUnit = true;
    m_unitWaitTimer->start(kUnitWait);
    std::thread([this] { OpenHidDeviceThread(); }).detach();
}

void BrindleAppDelegate::unitMatched()
{
    // Device thread: hand over to the main thread and return at once.
    QMetaObject::invokeMethod(this, [this] {
        if (m_waitingForUnit)
            afterUnitWait();
    }, Qt::QueuedConnection);
}

void BrindleAppDelegate::afterUnitWait()
{
    if (!m_waitingForUnit || m_unitGone)
        return;
    m_waitingForUnit = false;
    m_unitWaitTimer->stop();
    if (!isOpenDevice.load()) {
        const std::string failure = HID_OpenFailure();
        if (failure.empty()) {
            showUnitAlert(kNoDeviceText, QString(), QStringLiteral("exit"));
        } else {
            showUnitAlert(QStringLiteral("The unit is connected, but Brindle may not open it."),
                          QString::fromStdString(failure) +
                              QStringLiteral("\n\nInstall the udev rule as the README describes "
                                             "(Resources/70-brindle.rules), then plug the unit in again."),
                          QStringLiteral("exit"));
        }
        return;
    }
    aaaa[0] = kFrameHead1;
    aaaa[1] = kFrameHead2;
    aaaa[2] = 0x02;
    aaaa[3] = 0x00;
    aaaa[4] = kCmdSlotNames;
    SendUartCmd(aaaa);

    statusLine()->setText(tr("Reading the slot names…"));
    std::thread([this] { OpenReceiveThread(); }).detach();
    m_loadWindow = std::make_unique<LoadDataWindowController>(m_window.get());
    m_loadWindow->exec();
    if (m_unitGone)
        return;
    // At most a second for name lists still on their way.
    m_waitingAfterLoading = true;
    m_afterLoadingTimer->start(kAfterLoadingWait);
    maybeEndLoadingWait();
}

void BrindleAppDelegate::maybeEndLoadingWait()
{
    if (m_waitingAfterLoading && m_irNamesArrived && m_ampNamesArrived)
        afterLoading();
}

void BrindleAppDelegate::afterLoading()
{
    if (!m_waitingAfterLoading || m_unitGone)
        return;
    m_waitingAfterLoading = false;
    m_afterLoadingTimer->stop();
    QStringList lines;
    for (int row = 0; row < kSlotRows; ++row)
        lines << QStringLiteral("    \"%1\"").arg(IRName(row));
    qInfo().noquote() << QStringLiteral("(\n%1\n)").arg(lines.join(QStringLiteral(",\n")));
    m_irModel->reloadData();
    m_ampModel->reloadData();
    m_ready = true;
    updateButtons();
    statusLine()->setText(tr("Ready. Choose a slot, then load a file into it."));
    emit ready();
}

void BrindleAppDelegate::exit()
{
    exitProcess();
}

void BrindleAppDelegate::OpenHidDeviceThread()
{
    OpenHidDevice();
}

void BrindleAppDelegate::OpenReceiveThread()
{
    ReceiveThread();
}

void BrindleAppDelegate::exitApp()
{
    // Device thread: hand the alert to the main thread and return at once.
    QMetaObject::invokeMethod(this, [this] { showRemovalAlert(); }, Qt::QueuedConnection);
}

void BrindleAppDelegate::showRemovalAlert()
{
    m_unitGone = true;
    // A modal loading window would block the alert; hiding it ends its run.
    if (m_loadWindow && m_loadWindow->isVisible())
        m_loadWindow->hide();
    showUnitAlert(kNoDeviceText, QString(), QStringLiteral("Exit"));
}

void BrindleAppDelegate::showUnitAlert(const QString& message, const QString& informative, const QString& button)
{
    static bool shown = false; // the first alert wins; both end the program
    if (shown)
        return;
    shown = true;
    m_ready = false;
    updateButtons();
    statusLine()->setText(tr("The unit is not available."));
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(message);
    box->setInformativeText(informative);
    box->addButton(button, QMessageBox::AcceptRole);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [] { exitProcess(); });
    box->open();
}

void BrindleAppDelegate::showRefusal(const QString& path, const QString& reason)
{
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(tr("Cannot load “%1”").arg(QFileInfo(path).fileName()));
    box->setInformativeText(reason);
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

int BrindleAppDelegate::selectedRow(QTableView* table) const
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void BrindleAppDelegate::updateButtons()
{
    const bool irRow = selectedRow(ImportIRTableV()) >= 0;
    const bool ampRow = selectedRow(ImportCabTableV()) >= 0;
    addIR()->setEnabled(m_ready && irRow);
    deleteIR()->setEnabled(m_ready && irRow);
    addAMP()->setEnabled(m_ready && ampRow);
}

QString BrindleAppDelegate::IRName(int row) const
{
    std::lock_guard lock(m_labelLock);
    return row >= 0 && row < kSlotRows ? m_irNameArr[row] : QString();
}

QString BrindleAppDelegate::AMPName(int row) const
{
    std::lock_guard lock(m_labelLock);
    return row >= 0 && row < kSlotRows ? m_ampNameArr[row] : QString();
}

// ---- Replies from the unit (receive thread) ----

void BrindleAppDelegate::CMD_CallBack(const std::uint8_t* frame)
{
    const std::size_t payload = frame[2] | (frame[3] << 8);
    const std::uint8_t command = payload > 0 ? frame[kPayloadStart] : 0;
    // Bytes after the command that the frame really holds; nothing past them is read.
    const std::size_t data = payload > 0 ? payload - 1 : 0;
    switch (command) {
    case kCmdIrNames:
        handleIrNames(frame, data);
        break;
    case kCmdAmpNames:
        handleAmpNames(frame, data);
        break;
    case kCmdProgress:
        if (data >= 1)
            handleProgress(frame[kPayloadStart + 1]);
        break;
    case kCmdIrUpload:
        if (data >= 1)
            handleAcknowledgement(UploadKind::IR, frame[kPayloadStart + 1]);
        break;
    case kCmdAmpUpload:
        if (data >= 1)
            handleAcknowledgement(UploadKind::AMP, frame[kPayloadStart + 1]);
        break;
    default:
        break;
    }
}

void BrindleAppDelegate::handleIrNames(const std::uint8_t* frame, std::size_t nameBytes)
{
    const std::size_t records = std::min<std::size_t>(kSlotRows, nameBytes / kNameRecord);
    std::array<QString, kSlotRows> labels;
    for (std::size_t i = 0; i < records; ++i) {
        char work[kNameRecord + 1] = {};
        for (std::size_t b = 0; b < kNameRecord; ++b)
            work[b] = static_cast<char>(frame[kPayloadStart + 1 + kNameRecord * i + b] & 0x7F);
        labels[i] = slotLabel(kFirstIrSlot + static_cast<int>(i), QString::fromLatin1(work));
    }
    {
        std::lock_guard lock(m_labelLock);
        for (std::size_t i = 0; i < records; ++i)
            m_irNameArr[i] = labels[i];
    }
    QMetaObject::invokeMethod(this, [this] {
        m_irNamesArrived = true;
        m_irModel->reloadData();
        maybeEndLoadingWait();
    }, Qt::QueuedConnection);
}

void BrindleAppDelegate::handleAmpNames(const std::uint8_t* frame, std::size_t nameBytes)
{
    const std::size_t bytes = std::min<std::size_t>(kSlotRows * kNameRecord, nameBytes);
    std::array<QString, kSlotRows> labels;
    QString accumulator;
    for (std::size_t i = 0; i < bytes; ++i) {
        // A zero byte adds nothing; bytes from 0x80 are Latin-1 characters.
        if (const std::uint8_t byte = frame[kPayloadStart + 1 + i])
            accumulator += QChar(byte);
        qInfo().noquote() << accumulator;
        if (i % kNameRecord == kNameRecord - 1) {
            labels[i / kNameRecord] = slotLabel(kFirstAmpSlot + static_cast<int>(i / kNameRecord), accumulator);
            accumulator.clear();
        }
    }
    {
        std::lock_guard lock(m_labelLock);
        for (std::size_t r = 0; r < bytes / kNameRecord; ++r)
            m_ampNameArr[r] = labels[r];
    }
    QMetaObject::invokeMethod(this, [this] {
        m_ampNamesArrived = true;
        m_ampModel->reloadData();
        maybeEndLoadingWait();
    }, Qt::QueuedConnection);
}

void BrindleAppDelegate::handleProgress(std::uint8_t value)
{
    m_presetParaValue.store(value);
    const double progress = progressOfReport(value);
    QMetaObject::invokeMethod(this, [this, progress] {
        if (m_loadWindow && m_loadWindow->progressBar())
            m_loadWindow->progressBar()->setValue(progress);
    }, Qt::QueuedConnection);
}

double BrindleAppDelegate::progressOfReport(std::uint8_t value)
{
    // 199 is complete and gives exactly 1.0; larger values count as 199.
    return std::min(value, kProgressDone) / 199.0;
}

// ---- Uploads ----

void BrindleAppDelegate::sendIRData()
{
    static std::uint8_t buffer[kSenderBufferSize];
    sendUploadFrame(buffer, kCmdIrUpload, IRSelectRow, IRTick, kIrNameStep, irdatabuff.data(), SendIRFileName, 16);
    m_irSentAt = std::chrono::steady_clock::now();
}

void BrindleAppDelegate::sendAMPData()
{
    static std::uint8_t buffer[kSenderBufferSize];
    sendUploadFrame(buffer, kCmdAmpUpload, AMPSelectRow, AMPTick, kAmpNameStep, AmpPiontBuff().data(), SendAMPFileName, 24);
    m_ampSentAt = std::chrono::steady_clock::now();
}

void BrindleAppDelegate::handleAcknowledgement(UploadKind kind, std::uint8_t step)
{
    std::lock_guard lock(m_uploadLock);
    const bool ir = kind == UploadKind::IR;
    const int nameStep = ir ? kIrNameStep : kAmpNameStep;
    if (step < 1 || step > nameStep)
        return;
    std::uint8_t& tick = ir ? IRTick : AMPTick;
    tick = step == nameStep ? 0 : static_cast<std::uint8_t>(step + 1);
    if (tick != 0)
        ir ? sendIRData() : sendAMPData();
    const int row = ir ? IRSelectRow : AMPSelectRow;
    const QString name = QString::fromUtf8(ir ? SendIRFileName : SendAMPFileName);
    const int shown = tick;
    QMetaObject::invokeMethod(this, [=, this] { uploadAdvanced(kind, row, shown, name); }, Qt::QueuedConnection);
}

void BrindleAppDelegate::uploadAdvanced(UploadKind kind, int row, int step, QString name)
{
    const bool ir = kind == UploadKind::IR;
    const int slot = row + (ir ? kFirstIrSlot : kFirstAmpSlot);
    QTimer* watchdog = ir ? m_irWatchdog : m_ampWatchdog;
    if (step == 0) {
        watchdog->stop();
        statusLine()->setText(tr("Slot %1 loaded").arg(slot));
        return;
    }
    statusLine()->setText(tr("Loading %1 into slot %2: %3 of %4").arg(name).arg(slot).arg(step).arg(ir ? kIrNameStep : kAmpNameStep));
    watchdog->start(kAcknowledgementTimeout);
}

void BrindleAppDelegate::checkStalled(UploadKind kind)
{
    const bool ir = kind == UploadKind::IR;
    int row, step;
    std::chrono::steady_clock::duration waited;
    {
        std::lock_guard lock(m_uploadLock);
        row = ir ? IRSelectRow : AMPSelectRow;
        step = ir ? IRTick : AMPTick;
        waited = std::chrono::steady_clock::now() - (ir ? m_irSentAt : m_ampSentAt);
    }
    if (step == 0)
        return;
    if (waited < kAcknowledgementTimeout) { // a newer frame went out; wait for its answer
        (ir ? m_irWatchdog : m_ampWatchdog)->start(std::chrono::duration_cast<std::chrono::milliseconds>(kAcknowledgementTimeout - waited));
        return;
    }
    const int slot = row + (ir ? kFirstIrSlot : kFirstAmpSlot);
    statusLine()->setText(tr("Slot %1 did not load: the unit stopped answering at frame %2 of %3. Load the file again.")
                              .arg(slot).arg(step).arg(ir ? kIrNameStep : kAmpNameStep));
}

// ---- Imports ----

void BrindleAppDelegate::openFilePanel(const QString& title, const QString& filter,
                                       void (BrindleAppDelegate::*chosen)(const QString&))
{
    // One file, starting in the home directory; `chosen` runs when the user confirms.
    auto* panel = new QFileDialog(m_window.get(), title, QDir::homePath(), filter);
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, chosen);
    panel->open();
}

void BrindleAppDelegate::setLabel(UploadKind kind, int row, const QString& label)
{
    {
        std::lock_guard lock(m_labelLock);
        (kind == UploadKind::IR ? m_irNameArr : m_ampNameArr)[row] = label;
    }
    (kind == UploadKind::IR ? m_irModel : m_ampModel)->reloadData();
}

void BrindleAppDelegate::importIrButtonClick()
{
    if (selectedRow(ImportIRTableV()) < 0)
        return;
    openFilePanel(tr("Load an impulse response"), tr("WAV files (*.wav *.WAV)"), &BrindleAppDelegate::importIrFile);
}

void BrindleAppDelegate::importIrFile(const QString& path)
{
    const int row = selectedRow(ImportIRTableV());
    if (row < 0)
        return;
    QZIRFile reader;
    std::array<std::uint32_t, 512> points{};
    if (!reader.OpenFilePath(path) || !reader.GetIRDataBuffer(points.data())) {
        showRefusal(path, reader.errorString());
        return;
    }
    QString name;
    {
        std::lock_guard lock(m_uploadLock);
        irdatabuff = points;
        fillNameField(SendIRFileName, reader.CharFileNane);
        IRSelectRow = row;
        IRTick = 1;
        sendIRData();
        name = QString::fromUtf8(SendIRFileName);
        QMetaObject::invokeMethod(this, [=, this] { uploadAdvanced(UploadKind::IR, row, 1, name); }, Qt::QueuedConnection);
    }
    setLabel(UploadKind::IR, row, slotLabel(kFirstIrSlot + row, name));
}

void BrindleAppDelegate::importAMPButtonClick()
{
    if (selectedRow(ImportCabTableV()) < 0)
        return;
    openFilePanel(tr("Load an amplifier model"), tr("Amplifier models (*.amp)"), &BrindleAppDelegate::importAmpFile);
}

void BrindleAppDelegate::importAmpFile(const QString& path)
{
    const int row = selectedRow(ImportCabTableV());
    if (row < 0)
        return;
    AMPFile reader;
    QString name;
    {
        // The reader fills the words the AMP sender reads, so it runs under the upload lock.
        std::lock_guard lock(m_uploadLock);
        if (reader.OpenFile(path)) {
            fillNameField(SendAMPFileName, reader.CharFileName);
            AMPSelectRow = row;
            AMPTick = 1;
            sendAMPData();
            name = QString::fromUtf8(SendAMPFileName);
            QMetaObject::invokeMethod(this, [=, this] { uploadAdvanced(UploadKind::AMP, row, 1, name); }, Qt::QueuedConnection);
        }
    }
    if (name.isNull()) {
        showRefusal(path, reader.errorString());
        return;
    }
    setLabel(UploadKind::AMP, row, slotLabel(kFirstAmpSlot + row, name));
}

// ---- IR slot clearing ----

void BrindleAppDelegate::deleteCAB()
{
    if (selectedRow(ImportIRTableV()) < 0)
        return;
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(QStringLiteral("Do you confirm deletion?"));
    QPushButton* deleteButton = box->addButton(QStringLiteral("delete"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box->addButton(QStringLiteral("cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(cancelButton);
    box->setEscapeButton(cancelButton);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box, deleteButton] {
        confirmDeletion(box->clickedButton() == deleteButton);
    });
    box->open();
}

void BrindleAppDelegate::confirmDeletion(bool confirmed)
{
    if (!confirmed) {
        qInfo("2");
        return;
    }
    const int row = selectedRow(ImportIRTableV());
    if (row < 0)
        return;
    static std::uint8_t deletion[kSenderBufferSize];
    const std::uint8_t head[] = {kFrameHead1, kFrameHead2, 0x03, 0x02, kCmdClearIr, static_cast<std::uint8_t>(row)};
    std::memcpy(deletion, head, sizeof head);
    SendUartCmd(deletion);
    setLabel(UploadKind::IR, row, QString::number(kFirstIrSlot + row) + QStringLiteral("EMPTY"));
    statusLine()->setText(tr("Slot %1 cleared").arg(kFirstIrSlot + row));
}
